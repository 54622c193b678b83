#pragma once
#include "platform/Component.h"

// The claw scratch of a cat paw hit: turned by a random angle, gone at the end of its clip.
class Claws : public platform::Component {
public:
    void Awake() override;
    void Free();
};
