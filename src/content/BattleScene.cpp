#include "content/BattleScene.h"

#include "battle/BackGround.h"
#include "battle/CameraController.h"
#include "battle/LevelManager.h"
#include "battle/Paralax.h"
#include "battle/Zoom.h"
#include "content/BattleHud.h"
#include "content/CatTemplate.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/HeroTemplate.h"
#include "effects/CalmBurst.h"
#include "fighters/CatController.h"
#include "fighters/PlayerController.h"
#include "hud/BtnAttack.h"
#include "hud/PauseScreen.h"
#include "hud/UIManager.h"
#include "platform/Camera.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"

using platform::Color;
using platform::Engine;
using platform::GameObject;

namespace content {
namespace {

// Back to front: the sky plane, the ground, then the lanes from the farthest (0, highest on
// screen) to the nearest (7); the hero's own numbers sit with his lane.
const std::vector<std::string> kBattleLayers = {
    "Default", "Background", "Ground",  "Layer_0", "Layer_1", "Layer_2", "Layr_2",
    "Layer_3", "Layer_4",    "Layer_5", "Layer_6", "Layer_7", "Front"};

constexpr float kGroundTile = 20;  // world units of one ground picture
constexpr int kGroundTiles = 40;   // enough ground for the longest level

// One backdrop and one sky colour per location: the street, the docks, the sewers, the plant.
const std::vector<std::string> kBackdrops = {"Battle/Backdrop_0", "Battle/Backdrop_1",
                                             "Battle/Backdrop_2", "Battle/Backdrop_3"};
const std::vector<Color> kSkies = {{0.55f, 0.72f, 0.88f, 1},
                                   {0.93f, 0.62f, 0.42f, 1},
                                   {0.16f, 0.22f, 0.20f, 1},
                                   {0.25f, 0.16f, 0.30f, 1}};

// The street's and the docks' skies stand behind their backdrops; the street's sun sits between
// the progress bar and the speed button, the docks' sets behind the water on the left.
const std::vector<std::string> kSkyArt = {"Battle/Sky_0", "Battle/Sky_1", "", ""};
const std::vector<std::string> kSuns = {"Battle/Sun_0", "Battle/Sun_1", "", ""};
const std::vector<platform::Vec3> kSunPlaces = {{5.9f, 3.85f, 0}, {-6, -0.85f, 0}, {}, {}};

CameraController* BuildCamera(Engine& e) {
    GameObject* go = e.CreateObject("MainCamera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<platform::Camera>();
    camera->orthographicSize = 6.5f;
    auto* controller = go->AddComponent<CameraController>();
    controller->cam = camera;
    go->AddComponent<Zoom>();
    return controller;
}

// Behind the backdrop on its layer: the sky, then the sun.
constexpr int kSkyOrder = -2;
constexpr int kSunOrder = -1;

platform::SpriteRenderer* SkyPart(Engine& e, GameObject* backdrop, const char* name, int order) {
    auto* part = e.CreateObject(name, backdrop)->AddComponent<platform::SpriteRenderer>();
    part->sortingLayerName = "Background";
    part->sortingOrder = order;
    return part;
}

// The sky plane rides with the camera and scrolls slower than the ground.
BackGround* BuildBackdrop(Engine& e, CameraController& camera) {
    GameObject* go = e.CreateObject("Background");
    go->transform.localPosition = {0, 1.2f, 10};
    auto* renderer = go->AddComponent<platform::SpriteRenderer>();
    renderer->sortingLayerName = "Background";
    renderer->drawSize = platform::Vec2{24, 13.5f};
    auto* paralax = go->AddComponent<Paralax>();
    paralax->rend = renderer;
    paralax->speedX = 0.5f;
    camera.paralax = paralax;
    auto* background = go->AddComponent<BackGround>();
    background->back = renderer;
    background->materialArr = kBackdrops;
    background->cororArr = kSkies;
    background->sky = SkyPart(e, go, "Sky", kSkyOrder);
    background->sky->drawSize = renderer->drawSize;
    background->sun = SkyPart(e, go, "Sun", kSunOrder);
    background->skyArr = kSkyArt;
    background->sunArr = kSuns;
    background->sunPosArr = kSunPlaces;
    return background;
}

void BuildGround(Engine& e) {
    GameObject* ground = e.CreateObject("Ground");
    for (int i = 0; i < kGroundTiles; ++i) {
        GameObject* tile = e.CreateObject("Ground_" + std::to_string(i), ground);
        tile->transform.localPosition = {-kGroundTile + i * kGroundTile, -3.35f, 5};
        auto* renderer = tile->AddComponent<platform::SpriteRenderer>();
        renderer->sprite = platform::Resources::LoadSprite("Battle/Ground");
        renderer->sortingLayerName = "Ground";
        renderer->drawSize = platform::Vec2{kGroundTile, 6.8f};  // down past the screen's foot
    }
}

platform::ParticleEffect* BuildGrenadeFx(Engine& e) {
    GameObject* go = e.CreateObject("GrenadeFx");
    auto* fx = go->AddComponent<platform::ParticleEffect>();
    fx->playOnEnable = false;
    fx->sortingLayerName = "Front";
    fx->duration = 0.6f;
    fx->emission = {40, 0.6f, 4.0f, 0.35f, {1.0f, 0.62f, 0.18f, 1}};
    go->AddComponent<CalmBurst>();
    return fx;
}

}  // namespace

void BuildBattleScene(Engine& e) {
    platform::SortingLayers::Set(kBattleLayers);
    GameObject* lmObject = e.CreateObject("LevelManager");
    auto* lm = lmObject->AddComponent<LevelManager>();
    lm->cameraController = BuildCamera(e);
    lm->backGround = BuildBackdrop(e, *lm->cameraController);
    BuildGround(e);
    MakeObjectPooler(e);

    GameObject* hero = e.Instantiate(HeroTemplate(), platform::Vec3{-9, -0.92f, 0});
    auto* player = hero->GetComponent<PlayerController>();
    lm->player = player;
    lm->cameraController->hero = hero;
    // Two units behind the hero and one lane nearer.
    GameObject* catObject = e.Instantiate(CatTemplate(), platform::Vec3{-11, -1.2f, 0});
    auto* cat = catObject->GetComponent<CatController>();
    lm->cat = cat;

    BattleHud hud = BuildBattleHud(e);
    lm->uiManager = hud.uiManager;
    hud.uiManager->pauseScreen = hud.pauseScreen;
    player->btnLeg = hud.btnLeg;
    player->btnPistol = hud.btnPistol;
    cat->btnPaws = hud.btnPaws;
    cat->btnMachinegun = hud.btnMachinegun;
    cat->btnGrenade = hud.btnGrenade;
    cat->btnFlame = hud.btnFlame;
    ListenToTheHud(hud, *player, *cat);

    lm->grenadeFx = BuildGrenadeFx(e);
    lm->enemyTemplates = EnemyTemplates();
    lm->numDamagTemplate = DamageNumberTemplate();
    lm->numCritTemplate = CritNumberTemplate();
    lm->boxTemplate = BoxTemplate();
    lm->caseTemplate = SafeTemplate();
}

void ListenToTheHud(const BattleHud& hud, PlayerController& player, CatController& cat) {
    platform::Ref<PlayerController> hero(&player);
    platform::Ref<CatController> paws(&cat);
    for (BtnAttack* button : {hud.btnLeg, hud.btnPistol})
        button->onOrder.AddListener([hero](SuperAttackName name) {
            if (hero) hero->AddSuperAttack(name);
        });
    for (BtnAttack* button : {hud.btnPaws, hud.btnMachinegun, hud.btnGrenade, hud.btnFlame})
        button->onOrder.AddListener([paws](SuperAttackName name) {
            if (paws) paws->AddSuperAttack(name);
        });
    hud.uiManager->onCoffeeOver.AddListener([hero] {
        if (hero) hero->StopCoffe();
    });
}

}  // namespace content
