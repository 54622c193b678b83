#include "home/ScreenSettings.h"

void ScreenSettings::Open() { gameObject->SetActive(true); }

void ScreenSettings::Close() { gameObject->SetActive(false); }
