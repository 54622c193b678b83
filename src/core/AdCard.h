#pragma once
#include "platform/Component.h"
#include "platform/Text.h"

// The face of the desktop's own adverts: while the local service shows one, a full-screen card
// with what it is, a countdown and a close button covers the game and takes every press.
class AdCard : public platform::Component {
public:
    platform::Ref<platform::GameObject> card;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> countdown;

    void Update() override;
    void Close();  // the card's close button: a rewarded video closed early pays nothing

    std::string Describe() const override;
};
