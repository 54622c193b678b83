#pragma once
#include "platform/Component.h"

namespace platform {
class Image;
}

// One digit wheel of the safe's lock; a tap turns it one digit on.
class PassNum : public platform::Component {
public:
    int num = 0;  // 0 ... 9, the digit shown
    platform::Ref<platform::Image> img;

    void Init();
    void Next();
    void Select(int n);
    void Change();
    std::string Describe() const override;
};
