#pragma once
#include "core/Caption.h"
#include "platform/Component.h"

// The home screen's line that progress is not being saved: it shows while the save's last write
// failed (a full disk, the browser's storage gone) and goes once a write gets through.
class SaveWarning : public platform::Component {
public:
    Caption caption;

    void Update() override;
};
