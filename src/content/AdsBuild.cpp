/*
 * Builds the advert manager and, beneath it, a canvas with a full-screen card of title, countdown
 * and close button. The canvas is a child of the manager's object and so shares its lifetime.
 */
#include "content/AdsBuild.h"

#include "content/UiBuild.h"
#include "core/AdCard.h"

using platform::Color;
using platform::GameObject;

namespace content {

namespace {
constexpr int kOverEverything = 200;
constexpr Color kInk{0.95f, 0.93f, 0.88f, 1};
}  // namespace

AdsManager* BuildAdsManager(platform::Engine& e, const GameSettings& settings) {
    GameObject* root = e.CreateObject("AdsManager");
    auto* ads = root->AddComponent<AdsManager>();
    ads->appKey = settings.adAppKey;
    GameObject* canvas = ui::MakeCanvas(e, "AdCanvas", kOverEverything);
    canvas->transform.SetParent(&root->transform, false);
    auto* face = canvas->AddComponent<AdCard>();
    platform::Image* card =
        ui::MakeImage(e, canvas, "AdCard", {0, 0}, {1920, 1080}, Color::White(), "Ads/Card");
    face->card = card->gameObject;
    face->title = ui::MakeText(e, card->gameObject, "Title", {0, 120}, {1500, 300}, "", 52, kInk);
    face->countdown =
        ui::MakeText(e, card->gameObject, "Countdown", {0, -200}, {900, 120}, "", 72, kInk);
    platform::Button* close = ui::MakeButton(e, card->gameObject, "Close", {840, 420}, {120, 120},
                                             Color::White(), "", "Home/BtnClose");
    // The plain pointer is good for as long as the button lives, since both belong to the same
    // canvas.
    close->onClick.AddListener([face] { face->Close(); });
    // Only the card is switched off; the AdCard component sits on the canvas above it, which stays
    // active.
    card->gameObject->SetActive(false);
    return ads;
}

}  // namespace content
