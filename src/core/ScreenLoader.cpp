/*
 * Runs the five Preloader steps of SceneFlow in order within one routine, filling the bar by a
 * fifth after each, then asks for the first scene. There are six waits of 0.3 seconds, so the
 * transition begins after about 1.8 seconds.
 */
#include "core/ScreenLoader.h"

#include "core/GameManager.h"
#include "core/SceneFlow.h"

using platform::Routine;
using platform::WaitSeconds;

void ScreenLoader::Start() {
    GM = GameManager::instance;
    flow = SceneFlow::instance;
    StartRoutine("load_data", LoadData());
}

void ScreenLoader::SetBar(float value) {
    if (slider) slider->SetValue(value);
}

// Each wait also gives the load routine (12 frames) time to finish before its values are used.
Routine ScreenLoader::LoadData() {
    if (!GM || !flow) co_return;
    SetBar(0);
    co_await WaitSeconds{t};
    flow->Preloader_1();
    SetBar(0.2f);
    co_await WaitSeconds{t};
    flow->Preloader_2();
    SetBar(0.4f);
    co_await WaitSeconds{t};
    flow->Preloader_3();
    SetBar(0.6f);
    co_await WaitSeconds{t};
    flow->Preloader_4();
    SetBar(0.8f);
    co_await WaitSeconds{t};
    flow->Preloader_5();
    SetBar(1.0f);
    co_await WaitSeconds{t};
    // The stage is read only now, after the steps have run: 0 leads to the intro, any other value
    // to "Home".
    flow->TransitionToScene(GM->curStage != 0 ? "Home" : "Intro", 0.2f, true);
}
