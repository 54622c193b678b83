#pragma once
#include "core/Caption.h"
#include "platform/Component.h"
#include "platform/Text.h"

// A label of the home screens in both languages; it follows a language switch at once.
class LanguageText : public platform::Component {
public:
    Caption caption;

    void Update() override;

private:
    std::string shown_;
};
