// The driver's `ad` verb: how the local advert provider behaves for the rest of the run.
#include "app/AdMode.h"
#include "app/QaDriver.h"
#include "platform/Services.h"

QaDriver::Status QaDriver::DoAd(const Command& c) {
    auto mode = AdModeByName(c.words[1]);
    auto* local = dynamic_cast<platform::LocalAdService*>(session_.GetEngine().services->ads.get());
    if (!local) return Fail(c, "the adverts are not the local provider", kBadScript);
    local->mode = *mode;
    return kOk;
}
