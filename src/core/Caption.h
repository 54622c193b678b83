#pragma once
#include <string>

// A caption in both of the game's languages; content writes them, the cutscenes pick one.
struct Caption {
    std::string ru;
    std::string en;

    const std::string& For(const std::string& language) const { return language == "RU" ? ru : en; }
};
