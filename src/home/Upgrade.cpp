#include "home/Upgrade.h"

void Upgrade::Init() {}

void Upgrade::Open() { gameObject->SetActive(true); }
