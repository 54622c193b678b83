#include "home/ScreenReset.h"

void ScreenReset::Init() { gameObject->SetActive(true); }

void ScreenReset::Close() { gameObject->SetActive(false); }
