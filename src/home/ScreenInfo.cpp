#include "home/ScreenInfo.h"

void ScreenInfo::ShowInfo(const std::string&) { gameObject->SetActive(true); }

void ScreenInfo::Close() { gameObject->SetActive(false); }
