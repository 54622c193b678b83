// The QA driver's keyboard ring: the arrows, Enter and Escape of the window, on the same
// navigator, so a script can walk a screen without the pointer.
#include "app/QaDriver.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

void QaDriver::AddNavigationVerbs() {
    verbs_["nav"] = {1, 1, [this](const Command& c) { return DoNav(c); }};
}

QaDriver::Status QaDriver::DoNav(const Command& c) {
    platform::Engine& engine = session_.GetEngine();
    if (!navigator_) navigator_.emplace(engine);
    const std::string& way = c.words[1];
    const std::pair<const char*, platform::Vec2> arrows[] = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    bool known = false;
    for (auto [name, direction] : arrows)
        if (way == name) navigator_->Move(direction), known = true;
    if (way == "enter") navigator_->ConfirmOrFirst(), known = true;
    if (way == "back") {
        if (!navigator_->Back()) engine.input->PressKey("escape");
        known = true;
    }
    if (!known) return Fail(c, "nav takes up, down, left, right, enter or back", kBadScript);
    Frames(1);
    platform::GameObject* ringed = navigator_->FocusedObject();
    out_ << "ring " << (ringed ? ringed->name : "none")
         << (navigator_->Carrying() ? " carrying" : "") << "\n";
    return kOk;
}
