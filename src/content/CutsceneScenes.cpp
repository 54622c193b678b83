/*
 * Composes the story scenes from the shared cutscene pieces and registers each builder under its
 * scene name. A builder makes the camera, then the controller with its clips, fills in the
 * captions, adds the shots in order and finishes with the caption canvas. Clicks on choices go to
 * the controller as numbers, and clip events move the story on. Shot order is therefore part of
 * the contract: the numbers in the End_Scene events follow the positions in which shots are added
 * here.
 */
#include "content/CutsceneScenes.h"

#include "content/CutsceneBuild.h"
#include "content/CutsceneTexts.h"
#include "cutscenes/CutScene_0.h"
#include "cutscenes/CutScene_1.h"
#include "cutscenes/CutScene_2.h"
#include "cutscenes/CutScene_3.h"
#include "cutscenes/CutScene_4.h"
#include "cutscenes/CutScene_Intro.h"

using platform::GameObject;

namespace content {
namespace {

using namespace cutscene;

void BuildIntro(platform::Engine& e) {
    MakeCamera(e);
    auto* cs = MakeController<CutScene_Intro>(e, clips::Intro());
    cs->introCaption = texts::kFewWeeksAgo;
    // The Intro clip has two Next_Shot events, at 4 and 8 seconds, which is just enough for these
    // three shots; another shot needs another event.
    MakeShot(e, *cs, "Cutscenes/Intro/Town");
    MakeShot(e, *cs, "Cutscenes/Intro/Invasion");
    MakeStoryHero(e, MakeShot(e, *cs, "Cutscenes/Intro/Leaving"), "Hero", {-1.02f, -3.25f}, 3.86f);
    // The continue button shows from the start because the intro can be skipped at any time; the
    // other builders here start with it hidden.
    MakeCaptions(e, *cs, true);
}

// Box numbers by place, left to right: only the middle box holds the cat.
void BuildCutscene0(platform::Engine& e) {
    MakeCamera(e);
    auto* cs = MakeController<CutScene_0>(e, clips::Cutscene0());
    cs->selectCaption = texts::kSelectOneBox;
    cs->congratsCaption = texts::kCongratulations;
    cs->foundCaption = texts::kFoundMilro;
    cs->loseCaption = texts::kWrongBox;
    MakeHero(e, MakeShot(e, *cs, "Cutscenes/Common/Street"), *cs, {-3.5f, -1.6f});
    GameObject* choices = MakeChoices(e, MakeShot(e, *cs, "Cutscenes/Cutscene_0/Yard"));
    // The number passed on is the box's content, not its place: Choice_1 and Choice_3 both send 2,
    // and Choice_2 sends 1.
    const int boxes[] = {2, 1, 2};
    for (int place = 0; place < 3; ++place) {
        // A fresh copy for each turn of the loop, captured by value, so each button keeps its own
        // number after the loop ends.
        int n = boxes[place];
        MakeChoice(e, choices, "Choice_" + std::to_string(place + 1), "Cutscenes/Cutscene_0/Box",
                   (place - 1) * 560.0f)
            ->onClick.AddListener([cs, n] { cs->Select_Box(n); });
    }
    // This becomes shot 2, matching End_Scene_2 in the OpenBox clip; Cat, Meeting and Alien follow
    // as 3, 4 and 5. Inserting a shot before them would break that match.
    MakeShot(e, *cs, "Cutscenes/Cutscene_0/OpenBox");
    MakeShot(e, *cs, "Cutscenes/Cutscene_0/Cat");
    MakeStoryHero(e, MakeShot(e, *cs, "Cutscenes/Cutscene_0/Meeting"), "Hero", {-1.45f, -3.25f},
                  4.35f);
    MakeShot(e, *cs, "Cutscenes/Cutscene_0/Alien");
    MakeCaptions(e, *cs, false);
}

// Weapon numbers by place, left to right: a knife, a frying pan and the pistol.
void BuildCutscene1(platform::Engine& e) {
    MakeCamera(e);
    auto* cs = MakeController<CutScene_1>(e, clips::Cutscene1());
    cs->selectCaption = texts::kPickUpOneWeapon;
    cs->congratsCaption = texts::kCongratulations;
    cs->foundCaption = texts::kFoundPistol;
    cs->loseCaption = texts::kWrongWeapon;
    MakeHero(e, MakeShot(e, *cs, "Cutscenes/Common/Street"), *cs, {-3.5f, -1.6f});
    GameObject* choices = MakeChoices(e, MakeShot(e, *cs, "Cutscenes/Cutscene_1/Table"));
    const char* weapons[] = {"Knife", "Pan", "Pistol"};
    // Runs parallel to the weapons array, so reorder both together: place 2 loads the Pistol
    // picture and sends 1.
    const int numbers[] = {2, 3, 1};
    for (int place = 0; place < 3; ++place) {
        int n = numbers[place];
        MakeChoice(e, choices, "Choice_" + std::to_string(place + 1),
                   std::string("Cutscenes/Cutscene_1/") + weapons[place], (place - 1) * 560.0f)
            ->onClick.AddListener([cs, n] { cs->Select_Gun(n); });
    }
    // Shot 2, where the last argument puts the pistol in his hand; the hero of shot 3 is made
    // without it.
    MakeStoryHero(e, MakeShot(e, *cs, "Cutscenes/Cutscene_1/FoundPistol"), "Hero", {-0.59f, -3.24f},
                  4.5f, true);
    MakeStoryHero(e, MakeShot(e, *cs, "Cutscenes/Cutscene_1/ZombieAttack"), "HeroAttacked",
                  {-6.42f, -3.25f}, 3.86f);
    MakeCaptions(e, *cs, false);
}

// The item over its sunburst, in the one shot of a reward cutscene.
template <class T>
platform::SceneBuilder Reward(Caption item, std::string sprite) {
    // The item and sprite name are captured by value because the builder outlives this call and
    // its parameters.
    return [item, sprite](platform::Engine& e) {
        MakeCamera(e);
        auto* cs = MakeController<T>(e, clips::Reward());
        cs->newItemCaption = texts::kNewItem;
        cs->itemCaption = item;
        GameObject* shot = MakeShot(e, *cs, "Cutscenes/Reward/Backdrop");
        // Order 1 puts the sun over the backdrop at 0 and under the item at 2. The controller
        // keeps the sun's object, while the item needs no handle.
        cs->sun =
            MakeSprite(e, shot, "Sun", "Cutscenes/Reward/Sun", {0, 0.2f}, {9, 9}, 1)->gameObject;
        MakeSprite(e, shot, "Item", sprite, {0, 0.2f}, {4, 4}, 2);
        MakeCaptions(e, *cs, false);
    };
}

}  // namespace

// The three reward scenes share one builder template and differ only in controller type, caption
// and picture.
void RegisterCutsceneScenes(platform::Engine& engine) {
    engine.RegisterScene("Intro", BuildIntro);
    engine.RegisterScene("Cutscene_0", BuildCutscene0);
    engine.RegisterScene("Cutscene_1", BuildCutscene1);
    engine.RegisterScene("Cutscene_2",
                         Reward<CutScene_2>(texts::kFlammableSpray, "Cutscenes/Reward/Spray"));
    engine.RegisterScene("Cutscene_3",
                         Reward<CutScene_3>(texts::kAutomaticRifle, "Cutscenes/Reward/Rifle"));
    engine.RegisterScene("Cutscene_4",
                         Reward<CutScene_4>(texts::kGrenades, "Cutscenes/Reward/Grenades"));
    engine.RegisterScene("Final", BuildFinalScene);
}

}  // namespace content
