#pragma once
#include <string>

#include "platform/Component.h"

// Puts its object's pictures on a lane's layer, in front of everything else on it.
class Box : public platform::Component {
public:
    void Init(const std::string& _lay);
};
