/*
 * Fills four labels in the current language and opens the privacy page named in the game's
 * settings. Enabling the object runs the translation, so Open gets fresh labels just by activating
 * it. The label writer takes the language as an argument and can do without a game manager.
 */
#include "home/ScreenCredits.h"

#include "core/GameManager.h"
#include "home/MenuSound.h"
#include "home/MenuText.h"
#include "platform/Browser.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace {

constexpr MenuText kPrivacy{"Политика конфиденциальности", "Privacy policy"};
constexpr MenuText kMore{"Мои другие игры", "More my games"};
constexpr MenuText kRate{"Оценить игру", "Rate this game"};
const GameSettings kDefaults;

}  // namespace

void ScreenCredits::OnEnable() {
    Translate();
}

void ScreenCredits::Open() {
    if (!GM) GM = GameManager::instance;
    gameObject->SetActive(true);
    transform().SetAsLastSibling();
}

void ScreenCredits::Close() {
    gameObject->SetActive(false);
}

void ScreenCredits::Open_Rate() {
    MenuSound::Play(MenuSound::kClick);
}

void ScreenCredits::Open_More() {
    MenuSound::Play(MenuSound::kClick);
}

// The browser service takes only http(s) pages, so the setting cannot start anything else.
void ScreenCredits::Open_private() {
    MenuSound::Play(MenuSound::kClick);
    GameManager* gm = GameManager::instance;
    platform::Browser* browser = GetEngine().services->browser.get();
    // With no manager there is no address, and with no browser service nothing to open it; either
    // way the press only clicks.
    if (gm && browser) browser->OpenUrl(gm->settings.privacyUrl);
}

void ScreenCredits::Translate() {
    if (GameManager* gm = GameManager::instance) WriteLabels(gm->language);
}

void ScreenCredits::WriteLabels(const std::string& language) {
    // Both choices outlive this call, so the c_str pointers taken from s stay valid while the
    // label is written.
    const GameSettings& s = GameManager::instance ? GameManager::instance->settings : kDefaults;
    WriteText(gameTxt.Get(), {s.authorLineRu.c_str(), s.authorLineEn.c_str()}, language);
    WriteText(privateTxt.Get(), kPrivacy, language);
    WriteText(rateTxt.Get(), kRate, language);
    WriteText(moreTxt.Get(), kMore, language);
}
