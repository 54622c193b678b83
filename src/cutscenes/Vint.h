#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"

// One screw of the battery cover. It counts as out from the tap; the cover is asked to check when
// its unscrewing animation ends.
class Vint : public platform::Component {
public:
    bool isOpen = false;
    platform::Animator* animator = nullptr;

    void Awake() override;
    void OnPointerDown() override;
    std::string Describe() const override;

    void Init();
    void Check();
};
