#pragma once
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"

class AccumField;
class Vint;

// The battery cover: it opens once every screw is out, and deals the wiring grid under it.
class AccumClose : public platform::Component {
public:
    std::vector<Vint*> arr;
    bool isOpen = false;
    platform::Animator* animator = nullptr;
    platform::Ref<AccumField> accumField;  // the grid beside the cover

    std::string Describe() const override;

    void Init();
    void Check();
};
