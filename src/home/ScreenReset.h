#pragma once
#include "platform/Component.h"

// The question before the progress is wiped.
class ScreenReset : public platform::Component {
public:
    void Init();
    void Close();  // hides
};
