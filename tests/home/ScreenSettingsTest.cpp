/*
 * Works the settings screen through its buttons and sliders and follows a volume along its whole
 * path: the value in GameManager, the slider that shows it, the audio source that plays at it and,
 * after closing, the store. The later tests cover the buttons that leave the screen, by rebuilding
 * the home scene or by asking the reset question. A rebuilt scene makes the pointers in MenuWorld
 * stale, so Link must run before they are used again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/SceneFlow.h"
#include "home/MenuWorld.h"
#include "home/ScreenReset.h"
#include "home/ScreenSettings.h"

using menus_test::MenuWorld;

namespace {

// Reads the audio source itself, so a change that stops at the stored setting is noticed.
float MusicChannel(MenuWorld& w) {
    return w.sm->musicSource->Volume();
}
// The first effect channel stands for the others.
float EffectChannel(MenuWorld& w) {
    return w.sm->channel_1->Volume();
}

}  // namespace

TEST(ScreenSettings, OpenShowsTheVolumesOnTheSlidersInFront) {
    MenuWorld w;
    w.gm->musVolume = 0.3f;
    w.gm->soundVolume = 0.8f;
    w.m.settings->Open();
    w.Frames(1);
    EXPECT_TRUE(w.Shown("ScreenSettings"));
    EXPECT_FLOAT_EQ(w.m.settings->musSlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(w.m.settings->soundSlider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(w.gm->musVolume, 0.3f) << "showing the value does not move it";
    platform::Transform& t = w.m.settings->transform();
    // In a canvas later siblings are drawn over earlier ones, so the last index means in front.
    EXPECT_EQ(t.GetSiblingIndex(), static_cast<int>(t.Parent()->Children().size()) - 1);
}

// A full step would overshoot near the ends: 0.05 less 0.1 has to give 0, and 0.95 plus 0.1 has to
// give 1. From an end the volume stays put, but the press still clicks.
TEST(ScreenSettings, VolumeButtonsStepByATenthAndStopAtTheEnds) {
    struct Case {
        const char* button;
        float from;
        float to;
    };
    const Case cases[] = {
        {"Min_Mus", 0.05f, 0.0f},   {"Plus_Mus", 0.95f, 1.0f},   {"Plus_Mus", 0.5f, 0.6f},
        {"Min_Mus", 0.5f, 0.4f},    {"Plus_Mus", 1.0f, 1.0f},    {"Min_Mus", 0.0f, 0.0f},
        {"Min_Sound", 0.05f, 0.0f}, {"Plus_Sound", 0.95f, 1.0f}, {"Plus_Sound", 1.0f, 1.0f},
        {"Min_Sound", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        MenuWorld w;
        const bool music = std::string(c.button).find("Mus") != std::string::npos;
        // A reference to the field itself, so the same name sets the start value and reads the
        // result after the tap.
        float& volume = music ? w.gm->musVolume : w.gm->soundVolume;
        volume = c.from;
        w.m.settings->Open();
        w.Frames(1);
        w.QuietChannels();
        w.Tap(c.button);
        EXPECT_TRUE(w.Played(24)) << "every press clicks";
        // A tenth has no exact float value, so the result is compared with a tolerance.
        EXPECT_NEAR(volume, c.to, 1e-6);
        platform::Slider* slider =
            music ? w.m.settings->musSlider.Get() : w.m.settings->soundSlider.Get();
        EXPECT_NEAR(slider->Value(), c.to, 1e-6);
        // At an end the press changes no volume, so the channel is checked only where the volume
        // moves.
        if (c.from != c.to) {
            EXPECT_NEAR(music ? MusicChannel(w) : EffectChannel(w), c.to, 1e-6);
        }
    }
}

TEST(ScreenSettings, TenPressesUpFromSilenceEndAtFullVolume) {
    MenuWorld w;
    w.gm->musVolume = 0;
    w.m.settings->Open();
    // Twelve presses are two more than the ten needed, so the end is reached even with rounding
    // errors and then pushed against. On the way down the result has to be practically exact, as
    // EXPECT_FLOAT_EQ leaves almost no room around 0.
    for (int i = 0; i < 12; ++i) w.Tap("Plus_Mus");
    EXPECT_FLOAT_EQ(w.gm->musVolume, 1.0f);
    for (int i = 0; i < 12; ++i) w.Tap("Min_Mus");
    EXPECT_FLOAT_EQ(w.gm->musVolume, 0.0f);
}

TEST(ScreenSettings, DraggingTheSlidersSetsTheVolumes) {
    MenuWorld w;
    w.m.settings->Open();
    w.Frames(1);
    // A quarter of the way across the slider should give 0.25; the tolerance allows for the way
    // through screen coordinates.
    w.PressAt("MusSlider", 0.25f);
    EXPECT_NEAR(w.gm->musVolume, 0.25f, 0.01f);
    // Compared with the volume that was really set, not with 0.25, so the looser tolerance above
    // does not carry over.
    EXPECT_NEAR(MusicChannel(w), w.gm->musVolume, 1e-6);
    w.PressAt("SoundSlider", 1.0f);
    EXPECT_FLOAT_EQ(w.gm->soundVolume, 1.0f);
    EXPECT_FLOAT_EQ(EffectChannel(w), 1.0f);
}

// The store and the driver can hand the screen a volume the sliders cannot show; the screen
// brings it into range and plays at what it shows.
TEST(ScreenSettings, VolumesOutOfRangeAreBroughtIntoRangeWhenOpened) {
    struct Case {
        float given;
        float shown;
    };
    // NaN needs a rule of its own, because comparisons with it are false and a plain range check
    // lets it through; it becomes 0. Infinity goes to the nearer end, 1.
    const Case cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {1.7f, 1.0f},
                          {-0.4f, 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        MenuWorld w;
        w.gm->musVolume = c.given;
        w.gm->soundVolume = c.given;
        w.m.settings->Open();
        w.Frames(1);
        EXPECT_FLOAT_EQ(w.gm->musVolume, c.shown);
        EXPECT_FLOAT_EQ(w.gm->soundVolume, c.shown);
        EXPECT_FLOAT_EQ(w.m.settings->musSlider->Value(), c.shown);
        EXPECT_FLOAT_EQ(MusicChannel(w), c.shown);
        EXPECT_FLOAT_EQ(EffectChannel(w), c.shown);
        // A step on NaN would give NaN again, so this shows that the stored volume was repaired
        // and not just the slider.
        w.Tap("Plus_Mus");
        EXPECT_FALSE(std::isnan(w.gm->musVolume));
    }
}

TEST(ScreenSettings, CloseSavesTheVolumes) {
    MenuWorld w;
    w.m.settings->Open();
    // Set behind the screen's back after it opened: the button must step from the current value,
    // 0.5 to 0.4, and closing must save that.
    w.gm->musVolume = 0.5f;
    w.Tap("Min_Mus");
    w.Tap("Btn_SettingsClose");
    EXPECT_FALSE(w.Shown("ScreenSettings"));
    w.Frames(15);
    EXPECT_FLOAT_EQ(w.engine.prefs->GetFloat("musVolume", -1), 0.4f);
}

TEST(ScreenSettings, LabelsFollowTheLanguageAndStayReadableInAnyOther) {
    struct Case {
        const char* language;
        const char* title;
        const char* reset;
        const char* lit;
        const char* restart;  // the reset-and-restart button's label
    };
    // German falls back to the English texts, but no expected button is given for it, hence the
    // null.
    const Case cases[] = {{"RU", "Настройки", "Сброс\nпрогресса", "Btn_Ru", "Сброс и\nперезапуск"},
                          {"EN", "Settings", "Reset\ndata", "Btn_En", "Reset and\nrestart"},
                          {"DE", "Settings", "Reset\ndata", nullptr, "Reset and\nrestart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        MenuWorld w;
        w.gm->language = c.language;
        w.m.settings->Open();
        w.Frames(1);
        EXPECT_EQ(w.TextOf("NameText"), c.title);
        EXPECT_EQ(w.m.settings->ResetTxt->text, c.reset);
        // These labels only have to hold some text; their wording is left open here.
        EXPECT_FALSE(w.TextOf("MusText").empty());
        EXPECT_FALSE(w.TextOf("SoundText").empty());
        if (c.lit) {
            EXPECT_EQ(w.SpriteOf(c.lit), "UI/Menus/BtnLang_On");
        }
        EXPECT_EQ(w.TextOf("Btn_ResetSave/Label"), c.restart);
        EXPECT_FALSE(w.TextOf("Btn_ManualSave/Label").empty());
        EXPECT_FALSE(w.TextOf("Btn_Unlock/Label").empty());
    }
}

// Follows a switch through its two stages: the open screen changes its texts and button sprites at
// once, then the home scene is loaded again and comes back with the settings still open.
TEST(ScreenSettings, LanguageButtonSwitchesAtOnceAndRebuildsHome) {
    MenuWorld w;
    w.gm->language = "RU";
    w.Tap("BtnSettings");
    ASSERT_EQ(w.home->state, "settings");
    ASSERT_EQ(w.TextOf("MusText"), "Музыка");
    w.QuietChannels();
    w.Tap("Btn_En");
    EXPECT_TRUE(w.Played(24));
    EXPECT_EQ(w.gm->language, "EN");
    EXPECT_EQ(w.TextOf("MusText"), "Music") << "the open screen follows before the fade";
    EXPECT_EQ(w.SpriteOf("Btn_En"), "UI/Menus/BtnLang_On");
    EXPECT_EQ(w.SpriteOf("Btn_Ru"), "UI/Menus/BtnLang_Off");
    EXPECT_EQ(SceneFlow::instance->sceenName, "Home");

    // The Ref turns false when the old scene object is destroyed, which tells the wait below that
    // the rebuild has happened; a raw pointer could not tell.
    platform::Ref<SceneHome> before = w.home;
    EXPECT_TRUE(testing_support::RunUntil(
        w.engine, [&] { return !before; }, 60));
    w.Frames(2);
    // The old pointers lead to destroyed objects, so they are fetched again from the new scene.
    w.Link();
    EXPECT_EQ(w.home->state, "settings") << "the screen the switch was made on stays open";
    EXPECT_TRUE(w.Shown("ScreenSettings"));
    EXPECT_EQ(w.TextOf("NameText"), "Settings");
    w.Tap("Btn_SettingsClose");
    EXPECT_EQ(w.home->state, "normal");
    EXPECT_EQ(w.gm->language, "EN") << "kept while the game runs";
    EXPECT_FALSE(w.engine.prefs->HasKey("language")) << "never stored";

    // The counter-check: a reload from the same open screen without a language switch must come
    // back to "normal".
    before = w.home;
    w.Tap("BtnSettings");
    w.Tap("Btn_Unlock");
    w.Frames(2);
    w.Link();
    EXPECT_EQ(w.home->state, "normal") << "only a language switch opens the screen again";
}

// The home scene stays in "settings" while the confirmation is up; No brings it back to normal.
TEST(ScreenSettings, ResetButtonSwapsTheSettingsForTheConfirmation) {
    MenuWorld w;
    w.Tap("BtnSettings");
    w.Tap("Btn_Reset");
    // The two screens never show together here, yet the scene's state does not change until the
    // question is answered.
    EXPECT_FALSE(w.Shown("ScreenSettings"));
    EXPECT_TRUE(w.Shown("ScreenReset"));
    EXPECT_EQ(w.home->state, "settings");
    EXPECT_TRUE(w.m.reset->GM);
    w.Tap("Btn_No");
    EXPECT_FALSE(w.Shown("ScreenReset"));
    EXPECT_EQ(w.home->state, "normal");
    EXPECT_EQ(w.engine.ActiveScene(), "Home");
}

TEST(ScreenSettings, ServiceButtonsSaveAndReload) {
    MenuWorld w;
    w.Tap("BtnSettings");
    // Changed in memory only, so the store can hold 777 only if the button saves.
    w.gm->green = 777;
    w.Tap("Btn_ManualSave");
    w.Frames(15);
    EXPECT_EQ(w.engine.prefs->GetInt("green", 0), 777);

    // Kept as a Ref to see the old scene go: the name "Home" is the same before and after the
    // reload.
    platform::Ref<SceneHome> before = w.home;
    w.Tap("Btn_Unlock");
    w.Frames(2);
    EXPECT_FALSE(before) << "the scene was built again";
    EXPECT_EQ(w.engine.ActiveScene(), "Home");
    EXPECT_FALSE(w.Shown("ScreenSettings"));
}

// The reset-and-restart button asks the reset question first; No keeps everything, and only Yes
// loads "Stage_1" at once, which hands the reset game to the intro.
TEST(ScreenSettings, ResetSaveAsksFirstAndOnlyItsYesResetsAndRestarts) {
    MenuWorld w;
    w.gm->curStage = 7;
    w.gm->green = 900;
    w.gm->isCoffeeMachine = 1;
    w.Tap("BtnSettings");
    w.Tap("Btn_ResetSave");
    // Half the frames that the reset's own fade may take elsewhere pass without an answer, and the
    // scene must still be the home.
    w.Frames(30);
    EXPECT_TRUE(w.Shown("ScreenReset"));
    EXPECT_FALSE(w.Shown("ScreenSettings"));
    EXPECT_EQ(w.engine.ActiveScene(), "Home");
    EXPECT_EQ(w.gm->curStage, 7) << "nothing is wiped before the answer";
    w.Tap("Btn_No");
    EXPECT_EQ(w.home->state, "normal");
    EXPECT_EQ(w.gm->curStage, 7);

    // The second round starts from "normal", which shows that No left the buttons in working
    // order.
    w.Tap("BtnSettings");
    w.Tap("Btn_ResetSave");
    w.Tap("Btn_Yes");
    // One frame is enough, because this way loads the scene without a fade, unlike the plain reset
    // button.
    w.Frames(1);
    EXPECT_EQ(w.engine.ActiveScene(), "Stage_1");
    EXPECT_EQ(w.gm->curStage, 0);
    EXPECT_TRUE(w.RunUntilScene("Intro", 120));
    w.Frames(15);
    EXPECT_EQ(w.engine.prefs->GetInt("curStage", -1), 0);
    EXPECT_EQ(w.engine.prefs->GetInt("green", -1), 0);
    // The coffee machine outlives this reset as well.
    EXPECT_EQ(w.engine.prefs->GetInt("isCoffeeMachine", -1), 1);
}

// Goes by what the call does: the 31 stays 31, the game is saved and the screen is hidden.
TEST(ScreenSettings, AddMoneySavesAndHidesLikeClose) {
    MenuWorld w;
    w.m.settings->Open();
    w.gm->green = 31;
    w.m.settings->AddMoney();
    w.Frames(15);
    EXPECT_FALSE(w.Shown("ScreenSettings"));
    EXPECT_EQ(w.gm->green, 31);
    EXPECT_EQ(w.engine.prefs->GetInt("green", 0), 31);
}
