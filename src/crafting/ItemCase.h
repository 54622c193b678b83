#pragma once
#include <string>

#include "platform/Component.h"

// One item thrown out of the opened safe: its picture on its own image.
class ItemCase : public platform::Component {
public:
    void Init(int _id, const std::string& _type);
};
