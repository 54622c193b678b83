/*
 * Fills the credits panel's labels in the game's language and opens its three links. Each link
 * handler picks its address from SceneFlow's settings, or from the default settings when there is
 * no SceneFlow, and hands it to OpenLink. OpenLink either passes the address to the browser
 * service or ends in ShowNote, whose line stays until the panel is opened again.
 */
#include "home/ScreenCredits.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/SceneFlow.h"
#include "home/MenuSound.h"
#include "home/MenuText.h"
#include "platform/Browser.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace {

constexpr MenuText kPrivacy{"Политика конфиденциальности", "Privacy policy"};
constexpr MenuText kMore{"Мои другие игры", "More my games"};
constexpr MenuText kRate{"Оценить игру", "Rate this game"};
constexpr MenuText kNoPage{"Эта страница пока не готова", "This page is not ready yet"};
constexpr MenuText kNoBrowser{"Не удалось открыть браузер", "The browser could not be opened"};
const GameSettings kDefaults;

}  // namespace

void ScreenCredits::OnEnable() {
    Translate();
}

void ScreenCredits::Open() {
    if (!GM) GM = GameManager::instance;
    // A message left by an earlier press is cleared here, so the panel never reopens with an old
    // failure on it.
    if (platform::Text* note = noteTxt.Get()) note->gameObject->SetActive(false);
    gameObject->SetActive(true);
    transform().SetAsLastSibling();
}

void ScreenCredits::Close() {
    gameObject->SetActive(false);
}

void ScreenCredits::Open_Rate() {
    OpenLink(SceneFlow::instance ? SceneFlow::instance->settings.rateUrl : kDefaults.rateUrl);
}

void ScreenCredits::Open_More() {
    OpenLink(SceneFlow::instance ? SceneFlow::instance->settings.moreGamesUrl
                                 : kDefaults.moreGamesUrl);
}

void ScreenCredits::Open_private() {
    OpenLink(SceneFlow::instance ? SceneFlow::instance->settings.privacyUrl : kDefaults.privacyUrl);
}

// The browser service takes only http(s) pages, so a setting cannot start anything else.
void ScreenCredits::OpenLink(const std::string& url) {
    MenuSound::Play(MenuSound::kClick);
    // An empty address means no page is set, so the browser is not asked and the note says the
    // page is not ready.
    if (url.empty()) {
        ShowNote(true);
        return;
    }
    platform::Browser* browser = GetEngine().services->browser.get();
    if (!browser || !browser->OpenUrl(url)) ShowNote(false);
}

void ScreenCredits::ShowNote(bool noPage) {
    platform::Text* note = noteTxt.Get();
    if (!note) return;
    // English goes in first, so the line already holds the right message before WriteText applies
    // the language.
    note->text = noPage ? kNoPage.en : kNoBrowser.en;
    WriteText(note, noPage ? kNoPage : kNoBrowser, GameLanguage());
    note->gameObject->SetActive(true);
}

void ScreenCredits::Translate() {
    if (GameManager* gm = GameManager::instance) WriteLabels(gm->language);
}

void ScreenCredits::WriteLabels(const std::string& language) {
    const GameSettings& s = SceneFlow::instance ? SceneFlow::instance->settings : kDefaults;
    // This pair only borrows the characters of the two setting strings, so they must stay alive
    // and unchanged until WriteText returns.
    WriteText(gameTxt.Get(), {s.authorLineRu.c_str(), s.authorLineEn.c_str()}, language);
    WriteText(privateTxt.Get(), kPrivacy, language);
    WriteText(rateTxt.Get(), kRate, language);
    WriteText(moreTxt.Get(), kMore, language);
}
