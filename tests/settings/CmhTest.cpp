// The footage recorder saves a shot every half second of game time into its folder inside
// the data folder, named by the frame count; a folder name that would leave the data folder
// is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "settings/Cmh.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"
#include "tests/support/InstalledStore.h"

namespace {

// The renderer holds on to the engine and the backend, so it is declared after both.
struct Recorder : ::testing::Test {
    testing_support::QuietLog quiet;
    testing_support::InstalledStore store;
    engine::Engine engine;
    engine::OffscreenBackend backend{{64, 36}};
    engine::Renderer renderer{engine, backend};
    Cmh* cmh = nullptr;

    Recorder() {
        // Makes each engine frame draw into the offscreen backend, so that there is a picture to
        // save.
        engine.addDrawHook([this] { renderer.drawFrame(); });
        engine.setService<engine::Renderer>(&renderer);
        cmh = engine.createObject("Recorder")->addComponent<Cmh>();
    }
    // The renderer is destroyed before the engine, so the service pointer is cleared first and the
    // engine is not left with a dangling one.
    ~Recorder() override { engine.setService<engine::Renderer>(nullptr); }
};

TEST_F(Recorder, FrameSevenIsSavedAsItsNumberInTheFolder) {
    engine.runFrames(6);
    cmh->snap = true;
    // 31 / 60 is about 0.52 seconds, just over the half second. A scale of 30 would land on the
    // boundary itself, where rounding decides.
    engine.time().setTimeScale(31.0f);  // frame 7 alone passes half a second of game time
    engine.frame();
    ASSERT_EQ(engine.time().frameCount(), 7u);
    std::filesystem::path shot = store.folder() / "ScreenshotFolder" / "0007 shot.png";
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    EXPECT_EQ(renderer.screenshotsSaved(), 1);
}

TEST_F(Recorder, ShotsComeEveryHalfSecondOfGameTimeWhileSnapIsSet) {
    cmh->snap = true;
    // 70 frames are about 1.17 seconds: shots fall due at 0.5 and 1.0, and the next would need
    // 1.5.
    engine.runFrames(70);  // over a second at 60 frames a second
    EXPECT_EQ(renderer.screenshotsSaved(), 2);
    engine.time().setTimeScale(0.0f);
    engine.runFrames(60);
    EXPECT_EQ(renderer.screenshotsSaved(), 2) << "game time stands still";
    cmh->snap = false;
    // Game time runs again, so the lack of new shots can only be due to snap being off.
    engine.time().setTimeScale(1.0f);
    engine.runFrames(60);
    EXPECT_EQ(renderer.screenshotsSaved(), 2);
}

TEST(CmhShotName, PadsToFourDigits) {
    EXPECT_EQ(Cmh::shotName(7), "0007 shot.png");
    EXPECT_EQ(Cmh::shotName(12345), "12345 shot.png");
}

struct FolderCase {
    const char* name;
    const char* folder;
    bool accepted;
};

// gtest finds this by the argument's type and prints the case's name instead of its raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

struct Folders : Recorder, ::testing::WithParamInterface<FolderCase> {};

TEST_P(Folders, StayInsideTheDataFolder) {
    const FolderCase& row = GetParam();
    // The fixture has already created the component, so the name is set here, before the first
    // frame runs.
    cmh->folder = row.folder;
    engine.frame();
    if (row.accepted) {
        EXPECT_EQ(cmh->outputFolder(), (store.folder() / row.folder).lexically_normal());
        EXPECT_TRUE(std::filesystem::is_directory(cmh->outputFolder()));
    } else {
        EXPECT_TRUE(cmh->outputFolder().empty());
        EXPECT_TRUE(engine::Log::contains("is not a folder inside the data folder"));
        cmh->snap = true;
        // 40 frames are about 0.67 seconds, long enough for one shot if the folder had been
        // accepted.
        engine.runFrames(40);
        EXPECT_EQ(renderer.screenshotsSaved(), 0);
    }
}

// Names are judged after their dots are resolved: "clips/../shots" becomes "shots" and stays
// inside, "clips/../../elsewhere" becomes "../elsewhere" and leaves. "clips/.." comes back to the
// data folder itself, which is refused too. Joining an absolute path would replace the data folder
// altogether.
INSTANTIATE_TEST_SUITE_P(Cmh, Folders,
                         ::testing::Values(FolderCase{"Default", "ScreenshotFolder", true},
                                           FolderCase{"Nested", "clips/today", true},
                                           FolderCase{"InsideAfterAClimb", "clips/../shots", true},
                                           FolderCase{"Parent", "..", false},
                                           FolderCase{"ClimbsOut", "clips/../../elsewhere", false},
                                           FolderCase{"Absolute", "/tmp/shots", false},
                                           FolderCase{"Empty", "", false},
                                           FolderCase{"TheDataFolderItself", "clips/..", false}),
                         testing_support::CaseName{});

}  // namespace
