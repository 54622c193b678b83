#include "crafting/ScreenCraft.h"

void ScreenCraft::Init() {}

void ScreenCraft::Open(const std::string& _type) {
    type = _type;
    gameObject->SetActive(true);
}

void ScreenCraft::Close() {
    type.clear();
    gameObject->SetActive(false);
}

void ScreenCraft::Restore() {}
