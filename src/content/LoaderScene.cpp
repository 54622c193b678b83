/*
 * Sets up what the game needs before its first playable scene: game state, scene flow, sound, the
 * fade and message canvas, the database object, ads and the loading screen. BuildLoaderScene
 * creates these one after another and links them through component fields. SceneFlow receives the
 * settings and the GameCanvas, while the sound manager reads the music volume through
 * GameManager::instance when asked.
 */
#include "content/LoaderScene.h"

#include "audio/SoundManager.h"
#include "content/AdsBuild.h"
#include "content/SoundClips.h"
#include "content/UiBuild.h"
#include "core/GameCanvas.h"
#include "core/GameManager.h"
#include "core/MyDataBase.h"
#include "core/SceneFlow.h"
#include "core/ScreenLoader.h"
#include "platform/AudioSystem.h"

using platform::Color;
using platform::GameObject;

namespace content {
namespace {

constexpr Color kAmber{0.96f, 0.66f, 0.18f, 1};

// The component sits on the root, which stays active, while the canvas below it is what gets
// switched off.
GameCanvas* BuildGameCanvas(platform::Engine& e) {
    GameObject* root = e.CreateObject("GameCanvas");
    auto* gc = root->AddComponent<GameCanvas>();
    GameObject* canvas = ui::MakeCanvas(e, "FadeCanvas", 100);
    canvas->transform.SetParent(&root->transform, false);
    gc->canvas = canvas;
    // White with alpha 0: the full-size backdrop is invisible until its alpha is raised.
    gc->back = ui::MakeImage(e, canvas, "Back", {0, 0}, {1920, 1080}, {1, 1, 1, 0}, "UI/Fade/Back");
    platform::Image* box =
        ui::MakeImage(e, canvas, "Message", {0, 0}, {1000, 420}, Color::White(), "UI/Message/Box");
    gc->message = box->gameObject;
    gc->txt_message = ui::MakeText(e, box->gameObject, "Text", {0, 50}, {900, 240}, "", 48);
    platform::Button* close = ui::MakeButton(e, box->gameObject, "Close", {0, -140}, {300, 90},
                                             Color::White(), "OK", "UI/Message/Button");
    close->cancel = true;
    // The raw pointer is enough here: the button is a descendant of the object that carries gc.
    close->onClick.AddListener([gc] { gc->CloseMessage(); });
    // Both the box and its canvas start inactive, so a message shows only once both are active.
    gc->message->SetActive(false);
    canvas->SetActive(false);
    return gc;
}

void BuildLoadingScreen(platform::Engine& e) {
    GameObject* canvas = ui::MakeCanvas(e, "LoaderCanvas", 0);
    ui::MakeImage(e, canvas, "Background", {0, 0}, {1920, 1080}, Color::White(),
                  "UI/Loader/Background");
    ui::MakeImage(e, canvas, "TitleBack", {0, 180}, {1400, 300}, Color::White(),
                  "UI/Loader/TitleBack")
        ->raycastTarget = false;
    ui::MakeText(e, canvas, "Title", {0, 180}, {1400, 200}, "BRAWLER", 140, kAmber);
    auto* loader = canvas->AddComponent<ScreenLoader>();
    // The bar is handed to ScreenLoader, which sits on the same canvas.
    loader->slider = ui::MakeBar(e, canvas, "LoadingBar", {0, -260}, {1100, 56}, Color::White(),
                                 Color::White(), "UI/Loader/BarTrack", "UI/Loader/BarFill");
}

}  // namespace

SoundManager* BuildSoundManager(platform::Engine& e) {
    GameObject* root = e.CreateObject("SoundManager");
    auto* sm = root->AddComponent<SoundManager>();
    // Each channel is a child object with its own AudioSource, so the sounds can play and be
    // controlled separately.
    auto channel = [&](const char* name) {
        return e.CreateObject(name, root)->AddComponent<platform::AudioSource>();
    };
    sm->musicSource = channel("Music");
    sm->channel_1 = channel("Channel_1");
    sm->channel_2 = channel("Channel_2");
    sm->channel_3 = channel("Channel_3");
    sm->channel_4 = channel("Channel_4");
    sm->channel_5 = channel("Channel_5");
    sm->channel_player = channel("Channel_Player");
    sm->channel_cat = channel("Channel_Cat");
    sm->audioArr = LoadSoundClips(*e.audio);
    // Looks the manager up on each call instead of capturing it, so the volume is current, and it
    // is 1.0 while no GameManager exists.
    sm->musicTarget = [] {
        return GameManager::instance ? GameManager::instance->musVolume : 1.0f;
    };
    return sm;
}

void BuildLoaderScene(platform::Engine& e, const GameSettings& settings) {
    GameObject* gmObject = e.CreateObject("GameManager");
    gmObject->AddComponent<GameManager>();
    // A later loader (a restart) makes a duplicate that goes at once; the options stay the game's.
    if (!SceneFlow::instance) Accessibility::Apply(e, settings.access);
    // Added after the check of SceneFlow::instance above, which has to see only a flow left by an
    // earlier loader. It shares its object with GameManager.
    auto* flow = gmObject->AddComponent<SceneFlow>();
    flow->settings = settings;
    BuildSoundManager(e);
    flow->gameCanvas = BuildGameCanvas(e);
    e.CreateObject("MyDataBase")->AddComponent<MyDataBase>()->statisticsHost =
        settings.statisticsHost;
    BuildAdsManager(e, settings);
    BuildLoadingScreen(e);
}

}  // namespace content
