#pragma once
#include "enemies/EnemyBase.h"

// The plain brawler: stands its ground and hits the hero whenever its delay has run out.
class Enemy_1 : public EnemyBase {};
