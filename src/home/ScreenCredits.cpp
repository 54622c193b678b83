#include "home/ScreenCredits.h"

void ScreenCredits::Open() { gameObject->SetActive(true); }

void ScreenCredits::Close() { gameObject->SetActive(false); }
