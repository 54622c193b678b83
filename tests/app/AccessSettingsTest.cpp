#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AccessSettings.h"
#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "app/SettingsFile.h"
#include "core/SceneFlow.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kToHome =
    "until scene Intro 5; call TransitionToScene Home 0.2 true; until scene Home 5; wait 1.5;";

// The answer line about the object at `path` (an inspect line), or nothing.
std::string Line(const std::string& out, const std::string& path) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find(path + ": ") != std::string::npos) return line;
    return "";
}

struct Start {
    std::unique_ptr<GameSession> session;
    std::ostringstream out;

    explicit Start(const fs::path& dir) {
        CommandLine line;
        line.headless = true;
        line.seed = 5;
        session = std::make_unique<GameSession>(line, dir);
    }
    QaDriver::Status Run(const std::string& script) {
        QaDriver driver(*session, out);
        return driver.Run(QaDriver::LinesOfInline(script));
    }
};

// Each option set through the panel on one start is what the next start runs with: the panel
// shows it, the labels are drawn at its size, the cutscenes' band is solid and the battle says
// that assist mode is on. The window's own key in the same file is left as it was.
TEST(AccessSettings, EachOptionSetOnThePanelIsKeptAcrossARestart) {
    platform::Log::SetEcho(false);
    fs::path dir = testing_support::ScratchPath("access-restart");
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"window": {"width": 800, "height": 450}})";
    {
        Start first(dir);
        ASSERT_EQ(first.Run(std::string(kToHome) +
                            "tap BtnSettings; tap Btn_Access; tap Btn_TextSize; tap Btn_TextSize;"
                            "tap Btn_CaptionBand; tap Btn_CalmMotion; tap Btn_Assist"),
                  QaDriver::kOk)
            << first.out.str();
        EXPECT_FLOAT_EQ(first.session->GetEngine().textScale, 1.5f) << "at once";
    }
    Start second(dir);
    ASSERT_EQ(second.Run(std::string(kToHome) +
                         "tap BtnSettings; tap Btn_Access;"
                         "inspect Btn_TextSize/Label; inspect Btn_CaptionBand/Label;"
                         "inspect Btn_CalmMotion/Label; inspect Btn_Assist/Label;"
                         "call TransitionToScene Intro 0.2 true; until scene Intro 5;"
                         "inspect CutsceneCanvas/TopBar;"
                         "set curStage 2; call TransitionToScene Battle 0.2 true;"
                         "until scene Battle 5; wait 1; inspect HudCanvas/AssistMark"),
              QaDriver::kOk)
        << second.out.str();
    const std::string out = second.out.str();
    EXPECT_NE(Line(out, "Btn_TextSize/Label").find("text=\"150 %\""), std::string::npos) << out;
    for (const char* on : {"Btn_CaptionBand/Label", "Btn_CalmMotion/Label", "Btn_Assist/Label"})
        EXPECT_NE(Line(out, on).find("text=\"On\""), std::string::npos) << on << "\n" << out;
    EXPECT_NE(Line(out, "CutsceneCanvas/TopBar").find(" alpha=1"), std::string::npos)
        << "the solid band\n"
        << out;
    EXPECT_NE(out.find("text=\"Assist 60%\""), std::string::npos) << out;
    EXPECT_FLOAT_EQ(second.session->GetEngine().textScale, 1.5f);
    ASSERT_NE(SceneFlow::instance, nullptr);
    EXPECT_EQ(SceneFlow::instance->settings.access, (AccessOptions{150, true, true, true}));
    EXPECT_EQ(SettingsFile::Read(dir)["window"]["width"], 800);
    second.session.reset();
    fs::remove_all(dir);
    platform::Log::SetEcho(true);
}

// What the file may hold: a value the game does not have keeps that option's default, the others
// are read.
TEST(AccessSettings, AValueTheGameDoesNotHaveKeepsItsDefault) {
    struct Case {
        const char* json;
        AccessOptions read;
    };
    const Case cases[] = {
        {R"({})", {}},
        {R"({"accessibility": "big"})", {}},
        {R"({"accessibility": {"textSize": 125, "assist": true}})", {125, false, false, true}},
        {R"({"accessibility": {"textSize": 130, "captionBand": 1, "calmMotion": true}})",
         {100, false, true, false}},
        {R"({"accessibility": {"textSize": 150.0, "assist": "yes"}})", {}},
        {R"({"accessibility": {"textSize": -150}})", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAccessOptions(nlohmann::json::parse(c.json)), c.read) << c.json;
}

}  // namespace
