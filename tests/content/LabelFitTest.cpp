/*
 * Walks the game's screens headless, once in each language, and fails if a visible label outgrows
 * its box at the largest text size. Each step sends a QA script to one running session and then
 * measures the labels on its canvases. Misfits gather in a set that is checked only at the end, so
 * a single run names them all. The steps share the session, so each one counts on the windows that
 * the lines before it opened or closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "core/AccessOptions.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/TextFit.h"
#include "platform/sdl/SdlTextCache.h"
#include "support/ScratchPath.h"

namespace {

constexpr float kLargest = 1.5f;  // the largest text size a player can choose

// Climbs to the root, putting each parent's name in front: Text inside Panel inside Home gives
// Home/Panel/Text.
std::string PathOf(const platform::GameObject& go) {
    std::string path = go.name;
    for (const platform::Transform* t = go.transform.Parent(); t; t = t->Parent())
        path = t->gameObject->name + "/" + path;
    return path;
}

// The whole game walked screen by screen in one language, every label drawn at the largest text
// size laid out with the drawing font, as the window lays it out.
class LabelFit : public testing::TestWithParam<const char*> {
protected:
    // The language is part of the name, so the two instances never share a folder.
    std::filesystem::path dir =
        testing_support::ScratchPath(std::string("label-fit-") + GetParam());
    std::unique_ptr<GameSession> session;
    platform::sdl::SdlTextCache font{nullptr};
    // A set, because a label looked at many times with the same text and size should be listed
    // once.
    std::set<std::string> overflows;
    std::ostringstream out;

    void SetUp() override {
        platform::Log::SetEcho(false);
        // A run that was cut short may have left its folder behind, and this one has to start as a
        // first launch.
        std::filesystem::remove_all(dir);
        CommandLine line;
        line.headless = true;
        line.seed = 3;
        line.language = GetParam();
        session = std::make_unique<GameSession>(line, dir);
    }
    void TearDown() override {
        // The session goes first, so that it no longer uses the folder when that is deleted.
        session.reset();
        std::filesystem::remove_all(dir);
        platform::Log::SetEcho(true);
    }

    void Run(const std::string& script) {
        QaDriver driver(*session, out);
        // A failed assertion returns from Run alone: the failure is recorded and the walk goes on
        // to the next screen.
        ASSERT_EQ(driver.Run(QaDriver::LinesOfInline(script)), QaDriver::kOk) << out.str();
    }
    // Every label shown now, at the largest text size.
    void Look() {
        for (platform::Canvas* canvas : platform::Canvas::DrawOrder(session->GetEngine()))
            for (platform::Widget* widget : canvas->Widgets()) {
                auto* label = dynamic_cast<platform::Text*>(widget);
                // Pictures, empty labels and fully transparent ones show no text, so they cannot
                // overflow.
                if (!label || label->text.empty() || label->color.a <= 0) continue;
                platform::FittedText fitted = platform::FitLabel(font, *label, 1, kLargest);
                if (fitted.fits) continue;
                std::ostringstream what;
                what << session->GetEngine().ActiveScene() << " " << PathOf(*label->gameObject)
                     << " \"" << label->text << "\" takes " << fitted.size.x << "x" << fitted.size.y
                     << " at " << fitted.pixelSize << " px in " << label->size.x << "x"
                     << label->size.y;
                overflows.insert(what.str());
            }
    }
    // A scene that changes its labels as it plays (captions), looked at every half second.
    void Watch(float seconds) {
        // Waits before each look, so Watch(14) looks 28 times, from 0.5 s to 14 s.
        for (float t = 0; t < seconds; t += 0.5f) {
            Run("wait 0.5");
            Look();
        }
    }
    void Screen(const std::string& script) {
        Run(script);
        Look();
    }
};

TEST_P(LabelFit, NoLabelOverflowsItsBoxAtTheLargestTextSize) {
    // Checked before anything else, since sizes measured without the font would mean nothing.
    ASSERT_TRUE(font.LineSkip(40, true) > 0) << "the drawing font is missing";
    Run("until scene Intro 5");
    Watch(14);
    // Home with every feature, a box and a pair on the grids, a safe waiting.
    Run("set curStage 20; set isCat 1; set isPistol 1; set isFlame 1; set isMachinegun 1;"
        "set isGrenade 1; set isCoffeeMachine 0; set isCase 1; set green 999999;"
        "set headArr -1,7,7,16,20,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;"
        "call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5");
    Look();
    Screen("tap BtnSettings; wait 0.5");
    Screen("tap Btn_Access; wait 0.5");
    Screen("tap Btn_Assist; tap Btn_TextSize; tap Btn_TextSize; wait 0.2");
    Screen("tap Btn_AccessClose; wait 0.2");
    Screen("tap Btn_Reset; wait 0.2");
    Screen("tap Btn_No; wait 0.2; tap BtnCredits; wait 0.5");
    Screen("tap Btn_CreditsClose; wait 0.2; tap BtnUpgrade; wait 0.8");
    Screen("tap Btn_UpgradeClose; wait 0.2; tap BtnCoffee; wait 0.5");
    // The close button is given by its path, which picks the one on the coffee screen.
    Screen("tap CoffeeScreen/Panel/BtnClose; wait 0.2; tap BtnCraft; wait 0.5");
    // The script above put 20 in headArr[4] and -1 in headArr[0], the two ends of what a cell can
    // hold; cells 4 and 0 are tapped in turn.
    Screen("tap Cell_head_4; wait 0.5");
    Screen("tap CraftDialog/ItemDialod/Panel/Close; tap Cell_head_0; wait 0.5");
    Screen("tap CraftDialog/ItemDialod/Panel/Close; tap BtnBody; wait 0.3");
    Screen("tap BtnWeapon; wait 0.3");
    Screen("tap BtnCraftClose; wait 0.3; tap BtnCase; wait 0.5");
    Run("call TransitionToScene Map 0.2 true; until scene Map 5");
    Watch(1);
    Run("set curStage 3; set curLevel 2; call TransitionToScene Battle 0.2 true;"
        "until scene Battle 5; wait 3");
    Look();
    Screen("key escape; frames 2");
    // Stage 4 at level 4 is a boss level, where stage 3 at level 2 above is an ordinary one.
    Run("tap Btn_Continue; frames 2; set curStage 4; set curLevel 4;"
        "call TransitionToScene Battle 0.2 true; until scene Battle 5; wait 4");
    Look();
    for (const char* scene :
         {"Cutscene_0", "Cutscene_1", "Cutscene_2", "Cutscene_3", "Cutscene_4", "Final"}) {
        Run(std::string("call TransitionToScene ") + scene + " 0.2 true; until scene " + scene +
            " 5");
        Watch(10);
    }
    std::string all;
    for (const std::string& o : overflows) all += o + "\n";
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " labels overflow:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LabelFit, testing::Values("ru", "en"));

}  // namespace
