#include "safe/SceneCase.h"

void SceneCase::Init() {}

void SceneCase::Open() { gameObject->SetActive(true); }

void SceneCase::Reward() {}

void SceneCase::Exit() { gameObject->SetActive(false); }
