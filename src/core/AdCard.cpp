/*
 * Mirrors the state of the local advert service on a card. Each Update polls the service, shows or
 * hides the card to match and, while an advert runs, rewrites the texts in the game's language.
 * Close only tells the service; the card goes at the next Update that finds no advert showing.
 */
#include "core/AdCard.h"

#include <cmath>

#include "core/Caption.h"
#include "core/GameManager.h"
#include "platform/AdService.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace {

const Caption kAdvert{"РЕКЛАМА", "ADVERT"};
const Caption kRewarded{"Досмотрите до конца, чтобы получить награду",
                        "Watch to the end to get the reward"};
const Caption kLeft{"Осталось: ", "Time left: "};

platform::LocalAdService* Local(const platform::Component& c) {
    // Null when the advert service is of another kind; the card then stays hidden and Close does
    // nothing.
    return dynamic_cast<platform::LocalAdService*>(c.GetEngine().services->ads.get());
}

const std::string& Language() {
    static const std::string kEnglish = "EN";
    return GameManager::instance ? GameManager::instance->language : kEnglish;
}

}  // namespace

void AdCard::Update() {
    platform::LocalAdService* ads = Local(*this);
    bool showing = ads && ads->IsShowing();
    if (card && card->ActiveSelf() != showing) card->SetActive(showing);
    if (!showing) return;
    const std::string& language = Language();
    if (title)
        title->text = kAdvert.For(language) +
                      (ads->IsShowingRewarded() ? "\n" + kRewarded.For(language) : "");
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time remains.
    if (countdown)
        countdown->text =
            kLeft.For(language) + std::to_string(static_cast<int>(std::ceil(ads->Remaining())));
}

void AdCard::Close() {
    if (platform::LocalAdService* ads = Local(*this)) ads->CloseNow();
}

std::string AdCard::Describe() const {
    platform::LocalAdService* ads = Local(*this);
    if (!ads || !ads->IsShowing()) return "showing=none";
    return std::string("showing=") + (ads->IsShowingRewarded() ? "rewarded" : "interstitial");
}
