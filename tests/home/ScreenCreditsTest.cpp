/*
 * Opens the credits and info screens in a booted game and checks what their buttons do and what
 * their labels say. The addresses come in through GameSettings before the boot, a tap on a link
 * passes through the screen to the browser service, and the tests read the service's list of
 * addresses to see what was handed on.
 */
#include <gtest/gtest.h>

#include "home/MenuWorld.h"
#include "home/ScreenCredits.h"
#include "home/ScreenInfo.h"
#include "platform/Browser.h"
#include "platform/Services.h"

using menus_test::MenuWorld;

namespace {

// The rate and more-games addresses keep their defaults, and a test that needs them sets them
// afterwards. The two author lines differ so that a mix-up of languages shows.
GameSettings CreditsSettings(const std::string& privacyUrl) {
    GameSettings s;
    s.privacyUrl = privacyUrl;
    s.authorLineRu = "Автор\nвторая строка";
    s.authorLineEn = "Author\nsecond line";
    return s;
}

// The cast is unchecked and relies on the engine's browser service being a RecordingBrowser. The
// list belongs to that service, so the reference must not outlive w.
const std::vector<std::string>& Opened(MenuWorld& w) {
    return static_cast<platform::RecordingBrowser&>(*w.engine.services->browser).Urls();
}

}  // namespace

// A link opens its page, or says in one line why nothing opened.
TEST(ScreenCredits, EachLinkOpensItsPageOrSaysWhyNot) {
    struct Case {
        const char* link;
        const char* rate;
        const char* more;
        const char* language;
        const char* note;  // null: no note, the page was handed on
    };
    // The cases cover three outcomes: a page that is not ready, a page handed on, and an address
    // that is refused. The note is also checked once in Russian.
    const Case cases[] = {
        {"Btn_Rate", "", "", "EN", "This page is not ready yet"},
        {"Btn_More", "", "", "RU", "Эта страница пока не готова"},
        {"Btn_Rate", "https://example.org/rate", "", "EN", nullptr},
        {"Btn_More", "", "https://example.org/more", "EN", nullptr},
        {"Btn_More", "", "file:///etc/passwd", "EN", "The browser could not be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " " + c.rate + c.more);
        GameSettings settings = CreditsSettings("https://example.org/privacy");
        settings.rateUrl = c.rate;
        settings.moreGamesUrl = c.more;
        MenuWorld w(settings);
        w.gm->language = c.language;
        w.m.credits->Open();
        w.Frames(1);
        EXPECT_FALSE(w.Shown("CreditsNote"));
        // Taken right before the tap, so that a sound made on opening the screen does not count.
        w.QuietChannels();
        w.Tap(c.link);
        // The click must sound whether or not a page opens.
        EXPECT_TRUE(w.Played(24));
        EXPECT_EQ(w.Shown("CreditsNote"), c.note != nullptr);
        if (c.note) {
            EXPECT_EQ(w.TextOf("CreditsNote"), c.note);
            // A refused address must not reach the browser service, not even alongside the note.
            EXPECT_TRUE(Opened(w).empty());
        } else {
            EXPECT_EQ(Opened(w).size(), 1u);
        }
        EXPECT_TRUE(w.Shown("ScreenCredits"));
        // No frame passes between closing and opening, so the note has to be hidden by these calls
        // themselves and not by a later update.
        w.m.credits->Close();
        w.m.credits->Open();
        EXPECT_FALSE(w.Shown("CreditsNote")) << "a new visit starts without the note";
    }
}

// The start of the address does not settle it alone: one that begins with https but holds a line
// break is refused too. The click sounds in all cases.
TEST(ScreenCredits, PrivacyOpensTheSettingsPageThroughTheBrowserService) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Only a web page is handed on: a setting cannot make the link start anything else.
    const Case cases[] = {{"https://example.org/privacy", true},
                          {"http://example.org/p?lang=ru", true},
                          {"file:///etc/passwd", false},
                          {"https://example.org/\n--help", false},
                          {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        MenuWorld w(CreditsSettings(c.url));
        w.m.credits->Open();
        w.Frames(1);
        w.QuietChannels();
        w.Tap("Btn_Private");
        EXPECT_TRUE(w.Played(24));
        // Comparing whole lists checks that the page is opened exactly once and that its address,
        // query included, arrives unchanged.
        EXPECT_EQ(Opened(w),
                  c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
}

// German stands for a language without texts of its own and must read as English, the author line
// from the settings included.
TEST(ScreenCredits, AuthorLineAndLinksFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* author;
        const char* privacy;
        const char* rate;
        const char* more;
    };
    const Case cases[] = {
        {"RU", "Автор\nвторая строка", "Политика конфиденциальности", "Оценить игру",
         "Мои другие игры"},
        {"EN", "Author\nsecond line", "Privacy policy", "Rate this game", "More my games"},
        {"DE", "Author\nsecond line", "Privacy policy", "Rate this game", "More my games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        MenuWorld w(CreditsSettings("https://example.org/privacy"));
        w.gm->language = c.language;
        w.m.credits->Open();
        w.Frames(1);
        EXPECT_EQ(w.TextOf("GameText"), c.author);
        EXPECT_EQ(w.m.credits->privateTxt->text, c.privacy);
        EXPECT_EQ(w.m.credits->rateTxt->text, c.rate);
        EXPECT_EQ(w.m.credits->moreTxt->text, c.more);
    }
}

TEST(ScreenCredits, CloseHides) {
    MenuWorld w;
    w.m.credits->Open();
    w.Frames(1);
    w.Tap("Btn_CreditsClose");
    EXPECT_FALSE(w.Shown("ScreenCredits"));
}

// One call both fills in the text, line break kept, and shows the screen. Its close button plays
// slot 3, not the slot 24 of the credits links.
TEST(ScreenInfo, ShowsTheTextItIsHandedUntilClosed) {
    MenuWorld w;
    w.m.info->ShowInfo("Line one\nline two");
    w.Frames(1);
    EXPECT_TRUE(w.Shown("ScreenInfo"));
    EXPECT_EQ(w.TextOf("InfoText"), "Line one\nline two");
    w.QuietChannels();
    w.Tap("Btn_InfoClose");
    EXPECT_TRUE(w.Played(3));
    EXPECT_FALSE(w.Shown("ScreenInfo"));
}
