#include "battle/BackGround.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

void BackGround::Init(int n) {
    if (back && n >= 0 && n < static_cast<int>(materialArr.size()))
        back->sprite = platform::Resources::LoadSprite(materialArr[n]);
    platform::GameObject* camera = platform::GameObject::FindWithTag("MainCamera");
    platform::Camera* main = camera ? camera->GetComponent<platform::Camera>() : nullptr;
    if (main && n >= 0 && n < static_cast<int>(cororArr.size())) main->backgroundColor = cororArr[n];
}
