/*
 * Carries the ending from the run-in through the wiring game to the drive away. Animation events
 * end the run-in and the car's start, but the wiring step lasts until End_Scene_1 is called, so
 * the story waits there for the player. Shot numbers differ from step numbers: shot 0 is the
 * run-in, shot 1 the car starting and shot 2 the drive, while the wiring step shows the separate
 * `game` object.
 */
#include "cutscenes/CutScene_Final.h"

#include "cutscenes/AccumClose.h"
#include "cutscenes/AccumField.h"
#include "platform/Time.h"

void CutScene_Final::Awake() {
    CutSceneHero::Awake();
    // Stopping the legs and ending the run-in are two events here, so StopStep starts no cut.
    BindEvent("StopStep", [this] { StopStep(); });
    BindEvent("End_Scene_0", [this] { End_Scene_0(); });
    BindEvent("End_Scene_2", [this] { End_Scene_2(); });
}

void CutScene_Final::Start() {
    Init();
    if (GM) RunIn();
}

void CutScene_Final::End_Scene_0() {
    Cut(1, [this] { Init_Scene_1(); });
}

void CutScene_Final::Init_Scene_1() {
    ShowCaption(topTxt, startCaption);
    if (game) game->SetActive(true);
    if (accumClose) accumClose->Init();
    if (!sceneArr.empty()) sceneArr[0]->SetActive(false);
}

// Called by the grid once the wire runs.
void CutScene_Final::End_Scene_1() {
    Cut(1, [this] { Init_Scene_2(); });
}

void CutScene_Final::Init_Scene_2() {
    Hide(topTxt);
    Hide(bottomTxt);
    if (accumField) accumField->Hide();
    SelectScene(1);
    PlayMain("StartCar");
}

void CutScene_Final::End_Scene_2() {
    Cut(1, [this] { Init_Scene_3(); });
}

void CutScene_Final::Init_Scene_3() {
    SelectScene(2);
    PlayMain("Final");
    Invoke(
        "Final", [this] { Final(); }, kThanksDelay);
    // The scrolling starts with the shot and goes on behind the thanks, since Final does not stop
    // it.
    StartRoutine("MoveBack", MoveBack());
}

void CutScene_Final::Final() {
    ShowCaption(topTxt, congratsCaption);
    ShowCaption(bottomTxt, thanksCaption);
    ShowContinue(true);
}

// Half a texture width per second of game time, until the scene ends.
platform::Routine CutScene_Final::MoveBack() {
    for (;;) {
        // The sum grows per step and is scaled by the step's length: at 0.02 s a step, 50 steps
        // add 25, and 25 * 0.02 moves the texture by 0.5.
        paralax.x += 0.5f;
        float step = platform::Time::fixedDeltaTime();
        if (rend) rend->textureOffset = {paralax.x * step, paralax.y * step};
        co_await platform::NextFixedStep{};
    }
}
