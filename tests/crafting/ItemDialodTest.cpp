/*
 * Opens the craft dialog through the craft screen in a running CraftScene, then reads back the
 * widgets it filled. A table of kinds and levels checks the picture, texts and colour band of a
 * single opening. The other tests open the dialog a second time or close it, to pin what carries
 * over between openings.
 */
#include <gtest/gtest.h>

#include "crafting/CraftScene.h"
#include "crafting/ItemDialod.h"
#include "platform/Tween.h"

namespace craft_test {
namespace {

struct DialogCase {
    const char* type;
    int level;
    bool isNew;
    const char* heading;
    const char* picture;
    const char* bonus;
    int band;
};

// The test log names a case instead of dumping its bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.type << c.level;
}

class DialogTexts : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogTexts, PictureHeadingBonusAndBand) {
    const DialogCase& c = GetParam();
    CraftScene s;
    s.Begin();
    s.screen->OpenCraftDialog(c.level, c.type, c.isNew);
    s.Frames(1);
    ItemDialod* d = s.Dialog();
    ASSERT_TRUE(s.DialogShown());
    EXPECT_EQ(d->nameTxt->text, c.heading);
    EXPECT_EQ(d->icon->sprite->path, c.picture);
    EXPECT_EQ(d->descriptionTxt->text, c.bonus);
    EXPECT_EQ(d->line->color, d->colorArr[c.band]);
    EXPECT_EQ(d->levelTxt->text, "Lv " + std::to_string(c.level)) << "the band not by colour alone";
    EXPECT_EQ(d->line->gameObject->ActiveSelf(), c.isNew)
        << "the ribbon shows only under a heading";
    EXPECT_EQ(s.gm->localstate, "Dialog");
}

// The rows sit at the edges of the colour bands: level 5 is still band 0 and 6 is band 1, 10 is
// band 1 and 11 is band 2, while 16 and 20 share band 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, DialogTexts,
    ::testing::Values(DialogCase{"head", 1, false, "", "UI/Cells/Head0001", "HP +9", 0},
                      DialogCase{"head", 5, true, "New Item", "UI/Cells/Head0005", "HP +23", 0},
                      DialogCase{"body", 6, false, "", "UI/Cells/Body0006", "Armor +29", 1},
                      DialogCase{"body", 10, true, "New Item", "UI/Cells/Body0010", "Armor +80", 1},
                      DialogCase{"weapon", 11, false, "", "UI/Cells/Weapon0011", "Damage +104", 2},
                      DialogCase{"weapon", 16, true, "New Item", "UI/Cells/Weapon0016",
                                 "Damage +383", 3},
                      DialogCase{"head", 20, true, "New Item", "UI/Cells/Head0020", "HP +1090", 3}),
    [](const auto& info) {
        // GoogleTest needs a unique alphanumeric name for each row. Two rows with the same kind
        // and level would clash even if isNew differed.
        return std::string(info.param.type) + std::to_string(info.param.level);
    });

TEST(ItemDialod, AnotherKindKeepsThePictureAndTheBonus) {
    CraftScene s;
    s.Begin();
    s.screen->OpenCraftDialog(4, "body", false);
    s.screen->OpenCraftDialog(12, "boots", true);
    // The kind boots brings no picture or bonus of its own, so those of body level 4 stay, while
    // the heading and colour follow the second call: level 12 is band 2.
    EXPECT_EQ(s.Dialog()->icon->sprite->path, "UI/Cells/Body0004");
    EXPECT_EQ(s.Dialog()->descriptionTxt->text, "Armor +18");
    EXPECT_EQ(s.Dialog()->nameTxt->text, "New Item");
    EXPECT_EQ(s.Dialog()->line->color, s.Dialog()->colorArr[2]);
}

TEST(ItemDialod, ASecondOpenRestartsTheScaleAnimation) {
    CraftScene s;
    s.Begin();
    s.screen->OpenCraftDialog(3, "head", false);
    s.Seconds(0.2f);
    platform::Transform& panel = s.Dialog()->trans->transform;
    EXPECT_GT(panel.localScale.x, 0.9f);
    s.screen->OpenCraftDialog(7, "weapon", true);
    // No frame runs between the second open and this check, so the open itself must put the scale
    // back to 0.5.
    EXPECT_FLOAT_EQ(panel.localScale.x, 0.5f);
    EXPECT_EQ(s.Dialog()->icon->sprite->path, "UI/Cells/Weapon0007");
    s.Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel.localScale.x, 1.0f);
}

TEST(ItemDialod, ItsCloseButtonLetsTheCellsTakeTapsAgain) {
    CraftScene s;
    s.Begin();
    s.screen->OpenCraftDialog(3, "head", false);
    s.Frames(1);
    s.engine.pointer->Tap(s.engine.Find("ItemDialod")->transform.Find("Panel/Close")->gameObject);
    s.Frames(1);
    EXPECT_FALSE(s.DialogShown());
    EXPECT_EQ(s.gm->localstate, "Normal");
}

}  // namespace
}  // namespace craft_test
