/*
 * Sets a battle location's sprites, sun position and camera colour from lists indexed by n. For an
 * n outside a list, the backdrop, sun position and colour stay as they were, while sky and sun
 * sprites are cleared.
 */
#include "battle/BackGround.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace {
template <class T>
const T* At(const std::vector<T>& arr, int n) {
    return n >= 0 && n < static_cast<int>(arr.size()) ? &arr[n] : nullptr;
}

// A null or empty path removes the sprite, so the previous location's sky does not linger.
void Show(platform::SpriteRenderer* part, const std::string* path) {
    if (part)
        part->sprite = path && !path->empty() ? platform::Resources::LoadSprite(*path) : nullptr;
}
}  // namespace

void BackGround::Init(int n) {
    if (back && At(materialArr, n)) back->sprite = platform::Resources::LoadSprite(materialArr[n]);
    Show(sky, At(skyArr, n));
    Show(sun, At(sunArr, n));
    if (sun && At(sunPosArr, n)) sun->transform().localPosition = sunPosArr[n];
    platform::GameObject* camera = platform::GameObject::FindWithTag("MainCamera");
    platform::Camera* main = camera ? camera->GetComponent<platform::Camera>() : nullptr;
    if (main && n >= 0 && n < static_cast<int>(cororArr.size()))
        main->backgroundColor = cororArr[n];
}
