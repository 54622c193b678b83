/*
 * Sets the caller's text before showing the screen; closing plays a sound and hides it.
 */
#include "home/ScreenInfo.h"

#include "home/MenuSound.h"
#include "platform/GameObject.h"

void ScreenInfo::ShowInfo(const std::string& txt) {
    if (myTxt) myTxt->text = txt;
    gameObject->SetActive(true);
}

void ScreenInfo::Close() {
    MenuSound::Play(MenuSound::kInfoClose);
    gameObject->SetActive(false);
}
