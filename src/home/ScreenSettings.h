#pragma once
#include "platform/Component.h"

// Volumes, language and the service buttons.
class ScreenSettings : public platform::Component {
public:
    void Open();
    void Close();  // saves and hides
};
