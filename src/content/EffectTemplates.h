#pragma once
#include <vector>

#include "effects/ObjectPooler.h"
#include "effects/PoolObjects.h"
#include "platform/Engine.h"
#include "platform/Template.h"

// The battle's pooled effects, money notes and thrown objects, with their tuning.
namespace content {

platform::Template DieFxTemplate();
platform::Template HitFxTemplate();
platform::Template BottleFxTemplate();
platform::Template MoneyTemplate();

platform::Template DamageNumberTemplate();
platform::Template CritNumberTemplate();
platform::Template HeadTemplate();
platform::Template BoneTemplate(int which);  // 1 or 2
platform::Template BoxTemplate();
platform::Template SafeTemplate();

// The pool's entries: every kind with its template and starting stock.
std::vector<PoolObjects> BattlePool();
// The battle scene's pool object, built from BattlePool().
ObjectPooler* MakeObjectPooler(platform::Engine& e);

}  // namespace content
