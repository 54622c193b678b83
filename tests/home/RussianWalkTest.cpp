/*
 * Boots a new game for each screen in each language, opens the screen by taps and gathers the text
 * of the labels it shows, keyed by their path in the object tree. The test then looks up each
 * Russian path in the English map and reports a label whose text is equal in both. A table drives
 * the walk: an entry may change the game state while the fixture is built and gives the taps that
 * lead to its screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "home/HomeFixture.h"
#include "platform/Text.h"

// Every screen a player reaches, walked once in English and once in Russian: a label that reads the
// same in both (and holds a letter) was left untranslated.
namespace {

using home_test::HomeFixture;

// The words that read the same in both languages: the language buttons and the keys' names.
const std::set<std::string> kSameInBoth = {"RU", "EN", "SPACE", "ESC"};

// The name turns up in the failure trace. An empty shape is allowed, since Walk tests it before
// the call; open is called untested, so an entry that needs no taps still passes a lambda that
// does nothing.
struct Screen {
    const char* name;
    std::function<void(GameManager&)> shape;
    std::function<void(HomeFixture&)> open;
};

// The state shared by all entries. Stage 8 lies past stage 4, where the upgrade, safe and coffee
// buttons are all usable, so the taps below open their screens. The first two head slots prepare
// the cells that "a new item" and "an item tapped" press.
void Shape(GameManager& gm) {
    gm.curStage = 8;
    gm.green = 500;
    gm.headArr[0] = -1;
    gm.headArr[1] = 1;
    gm.headID = 2;  // the level-1 item is no new best
}

const Screen kScreens[] = {
    {"home", {}, [](HomeFixture&) {}},
    {"crafting, head page",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCraft");
         f.Seconds(0.5f);
     }},
    {"crafting, body page",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCraft");
         f.Tap("BtnBody");
         f.Seconds(0.5f);
     }},
    {"crafting, weapon page",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCraft");
         f.Tap("BtnWeapon");
         f.Seconds(0.5f);
     }},
    {"a new item",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCraft");
         f.Seconds(0.5f);
         f.Tap("Cell_head_0");
         f.Seconds(0.5f);
     }},
    {"an item tapped",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCraft");
         f.Seconds(0.5f);
         f.Tap("Cell_head_1");
         f.Seconds(0.5f);
     }},
    {"upgrades",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnUpgrade");
         f.Seconds(0.5f);
     }},
    {"the safe", [](GameManager& gm) { gm.isCase = 1; },
     [](HomeFixture& f) {
         // This entry and the next press the same button; only isCase, set after the shared state,
         // makes them show different screens.
         f.Tap("BtnCase");
         f.Seconds(0.5f);
     }},
    {"no safe", [](GameManager& gm) { gm.isCase = 0; },
     [](HomeFixture& f) {
         f.Tap("BtnCase");
         f.Seconds(0.5f);
     }},
    {"coffee",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCoffee");
         f.Seconds(0.5f);
     }},
    {"settings",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnSettings");
         f.Seconds(0.5f);
     }},
    {"the reset question",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnSettings");
         f.Tap("Btn_Reset");
         f.Seconds(0.5f);
     }},
    {"the controls",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnSettings");
         f.Tap("Btn_Controls");
         f.Seconds(0.5f);
     }},
    {"credits",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnCredits");
         f.Seconds(0.5f);
     }},
    {"the map",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnBattle");
         EXPECT_TRUE(f.RunUntilScene("Map"));
         // One second stays well inside the map, whose fade to the battle starts at 3 s.
         f.Seconds(1);
     }},
    {"a battle, paused",
     {},
     [](HomeFixture& f) {
         f.Tap("BtnBattle");
         // The wait runs straight through the map, which goes on to the battle by itself.
         EXPECT_TRUE(f.RunUntilScene("Battle"));
         f.Seconds(5);
         f.Tap("Btn_Pause");
         f.Frames(2);
     }},
};

// Tells words from bare numbers: "500" reads the same in both languages and is no finding. The
// bytes are taken as unsigned char because isalpha is undefined for negative values, which the
// UTF-8 bytes of Cyrillic text can be in a signed char.
bool HasLetter(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c)) return true;
    return false;
}

// Goes down the tree depth first and extends the path at each level, so a label under HomeCanvas
// and HomeButtons is stored as "HomeCanvas/HomeButtons/Label".
void Collect(platform::GameObject* object, const std::string& path,
             std::map<std::string, std::string>& labels) {
    // An inactive object cuts off its whole subtree, so closed screens add no labels.
    if (!object->ActiveSelf()) return;
    const std::string here = path.empty() ? object->name : path + "/" + object->name;
    if (auto* label = object->GetComponent<platform::Text>(); label && label->IsActiveAndEnabled())
        labels[here] = label->text;
    for (platform::Transform* child : object->transform.Children())
        Collect(child->gameObject, here, labels);
}

// The shown labels of the screen, by path.
std::map<std::string, std::string> Walk(const Screen& screen, const std::string& language) {
    // The order matters: the entry's shape runs after the shared one and can override it, and the
    // language is set last.
    HomeFixture f([&](GameManager& gm) {
        Shape(gm);
        if (screen.shape) screen.shape(gm);
        gm.language = language;
    });
    screen.open(f);
    std::map<std::string, std::string> labels;
    for (platform::GameObject* root : f.engine.Roots()) Collect(root, "", labels);
    return labels;
}

}  // namespace

TEST(RussianWalk, EveryShownLabelReadsOtherwiseThanInEnglish) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        const auto english = Walk(screen, "EN");
        const auto russian = Walk(screen, "RU");
        // With no labels the loop below would pass without comparing a thing.
        EXPECT_FALSE(russian.empty());
        for (const auto& [path, text] : russian) {
            auto en = english.find(path);
            // A path found in Russian alone has no counterpart to compare with, so it is passed
            // over.
            if (en == english.end() || en->second != text || !HasLetter(text)) continue;
            if (kSameInBoth.contains(text)) continue;
            // The failure is recorded and the loop goes on, so one run lists all the untranslated
            // labels.
            ADD_FAILURE() << path << " reads \"" << text << "\" in both languages";
        }
    }
}
