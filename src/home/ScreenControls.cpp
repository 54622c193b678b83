/*
 * Lists the key bindings and lets a row wait for a new key. Choose and Defaults only change the
 * engine's KeyBindings; Update compares its revision with shown_ and redraws when they differ, so
 * the rows also follow changes made elsewhere.
 */
#include "home/ScreenControls.h"

#include "core/GameManager.h"
#include "core/Caption.h"
#include "home/MenuSound.h"
#include "home/ScreenSettings.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"

namespace {

const Caption kWaiting{"...", "..."};
const Caption kHint{"Нажмите новую клавишу (Esc: отмена)", "Press the new key (Esc: cancel)"};

platform::KeyBindings& Keys(platform::Component& c) {
    return c.GetEngine().input->bindings;
}

std::string Language() {
    return GameManager::instance ? GameManager::instance->language : "EN";
}

}  // namespace

void ScreenControls::OnEnable() {
    ShowKeys();
}

void ScreenControls::OnDisable() {
    // Leaving the screen ends the wait, so that a later key press is not taken as a new binding.
    Keys(*this).StopListening();
}

void ScreenControls::Update() {
    if (Keys(*this).Revision() != shown_) ShowKeys();
}

void ScreenControls::ShowKeys() {
    platform::KeyBindings& keys = Keys(*this);
    shown_ = keys.Revision();
    const auto& all = keys.All();
    // Stops at the shorter of the two lists, so spare labels or bindings are left alone.
    for (size_t i = 0; i < keyTxt.size() && i < all.size(); ++i) {
        platform::Text* label = keyTxt[i].Get();
        if (!label) continue;
        bool waiting = keys.Listening() == all[i].action;
        label->text = waiting ? kWaiting.For(Language()) : platform::KeyBindings::Label(all[i].key);
    }
    if (platform::Text* hint = hintTxt.Get())
        hint->text = keys.Listening().empty() ? "" : kHint.For(Language());
}

void ScreenControls::Open() {
    OpenInSettingsPlace(*this, screenSettings.Get());
}

void ScreenControls::Close() {
    CloseBackToSettings(*this, screenSettings.Get());
}

// A second press on the waiting row gives the wait up.
void ScreenControls::Choose(int row) {
    MenuSound::Play(MenuSound::kClick);
    platform::KeyBindings& keys = Keys(*this);
    // Rows are indices into All(), the same order ShowKeys uses for the labels, and must be
    // checked before the lookup below.
    if (row < 0 || row >= static_cast<int>(keys.All().size())) return;
    const std::string& action = keys.All()[row].action;
    if (keys.Listening() == action)
        keys.StopListening();
    else
        keys.Listen(action);
}

void ScreenControls::Defaults() {
    MenuSound::Play(MenuSound::kClick);
    Keys(*this).ResetToDefaults();
}
