#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"

class Boss_1;

// The boss's motorbike: rides its loop, tells the boss when a loop ends, roars, and calls out
// like the street's boss does.
class B0_Moto : public platform::Component {
public:
    platform::Animator* animator = nullptr;
    Boss_1* boss = nullptr;

    void Awake() override;  // binds EndAnimation and Sund
    void Init();
    void Play();
    void Stop();  // freezes the bike where it is
    void StopVoice();
    void EndAnimation();
    void Sund();
};
