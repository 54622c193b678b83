/*
 * Runs pointer scripts against a live GameSession in the same process and checks what the game's
 * input reported in each frame. PointerRun builds the session, steps it once and only then adds a
 * PointerProbe, so the probe's list starts with the first frame of the script. Run passes the
 * script through a QaDriver, which steps the session while the probe records. The last test uses
 * the same set-up to read stored grids instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/GameSession.h"
#include "app/QaDriver.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "support/ScratchPath.h"

namespace {

// Notes where the pointer is and whether it is held, once a frame, after the frame's updates.
class PointerProbe : public platform::Component {
public:
    struct Seen {
        bool pressed, held, released;
        platform::Vec2 at;
    };
    std::vector<Seen> frames;
    void LateUpdate() override {
        const platform::Input& in = *GetEngine().input;
        frames.push_back({in.PointerPressedThisFrame(), in.PointerHeld(),
                          in.PointerReleasedThisFrame(), in.PointerPosition()});
    }
};

struct PointerRun {
    // One folder per test: ctest runs the tests side by side.
    std::filesystem::path dir = testing_support::ScratchPath(
        std::string("qa-pointer-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CommandLine line;
    std::unique_ptr<GameSession> session;
    std::ostringstream out;
    // The engine's object owns the probe, so this pointer is good only while the session lives.
    PointerProbe* probe = nullptr;

    PointerRun() {
        platform::Log::SetEcho(false);
        std::filesystem::remove_all(dir);
        line.headless = true;
        session = std::make_unique<GameSession>(line, dir);
        session->Step();
        platform::GameObject* go = session->GetEngine().CreateObject("Probe");
        // Keeps the probe alive when a script moves the game on to another scene.
        session->GetEngine().DontDestroyOnLoad(go);
        probe = go->AddComponent<PointerProbe>();
    }
    ~PointerRun() {
        // The session is destroyed before its data folder is removed, so nothing of it is still
        // using the folder.
        session.reset();
        std::filesystem::remove_all(dir);
        platform::Log::SetEcho(true);
    }
    // Each call makes a new driver, but the session, the probe's frames and the output carry over
    // from one call to the next.
    QaDriver::Status Run(const std::string& script) {
        QaDriver driver(*session, out);
        return driver.Run(QaDriver::LinesOfInline(script));
    }
};

TEST(QaPointer, PressMoveReleaseEachRunAFrameAtReferencePoints) {
    PointerRun r;
    ASSERT_EQ(r.Run("press 100 200; move 300 400; release 310 400"), QaDriver::kOk);
    ASSERT_EQ(r.probe->frames.size(), 3u);
    EXPECT_TRUE(r.probe->frames[0].pressed);
    EXPECT_EQ(r.probe->frames[0].at, (platform::Vec2{100, 200}));
    EXPECT_TRUE(r.probe->frames[1].held);
    EXPECT_EQ(r.probe->frames[1].at, (platform::Vec2{300, 400}));
    EXPECT_TRUE(r.probe->frames[2].released);
    EXPECT_FALSE(r.probe->frames[2].held);
}

TEST(QaPointer, DragSpreadsTheWayOverFramesBetweenPressAndRelease) {
    PointerRun r;
    // Four steps make six frames: the press, four moves and the release. Frame 2 is halfway, at
    // 100 + 400 * 2/4 = 300 and 100 + 200 * 2/4 = 200. Frame 4 has reached the end with the
    // pointer still held, and only frame 5 lets go.
    ASSERT_EQ(r.Run("drag 100,100 500,300 4"), QaDriver::kOk);
    ASSERT_EQ(r.probe->frames.size(), 6u);
    EXPECT_TRUE(r.probe->frames[0].pressed);
    EXPECT_EQ(r.probe->frames[0].at, (platform::Vec2{100, 100}));
    EXPECT_EQ(r.probe->frames[2].at, (platform::Vec2{300, 200}));
    EXPECT_TRUE(r.probe->frames[4].held);
    EXPECT_EQ(r.probe->frames[4].at, (platform::Vec2{500, 300}));
    EXPECT_TRUE(r.probe->frames[5].released);
}

TEST(QaPointer, BadPlacesAndNumbersStopTheScript) {
    PointerRun r;
    for (const char* script :
         {"press 10", "move a 3", "drag 1,2 nowhere", "drag 1,2 3,4 0", "release 1 nan"})
        EXPECT_EQ(r.Run(script), QaDriver::kBadScript) << script;
}

TEST(QaPointer, GridsReadTheStoredGridsWhileNoScreenIsOpen) {
    PointerRun r;
    // headArr takes 20 values. The 3 and -1 at its front and the headID of 4 differ from zero, so
    // the printed line must come from what was set.
    ASSERT_EQ(r.Run("until scene Intro 5; set headArr 3,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0; "
                    "set headID 4; grids"),
              QaDriver::kOk);
    EXPECT_NE(r.out.str().find("head stored 3,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 headID=4\n"),
              std::string::npos)
        << r.out.str();
    EXPECT_NE(r.out.str().find("weapon stored 0,0,"), std::string::npos);
}

}  // namespace
