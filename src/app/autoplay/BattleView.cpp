#include "app/autoplay/BattleView.h"

#include <cmath>
#include <optional>

#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"

namespace BattleView {
namespace {

using platform::GameObject;
using platform::Vec2;

// The main camera's view as a box round its centre, in world units.
struct View {
    Vec2 centre;
    Vec2 half;
    bool Overlaps(Vec2 c, Vec2 h) const {
        return std::abs(c.x - centre.x) <= half.x + h.x && std::abs(c.y - centre.y) <= half.y + h.y;
    }
};

std::optional<View> CameraView(platform::Engine& engine) {
    const platform::Camera* camera = platform::Camera::Main(engine);
    if (!camera) return std::nullopt;
    platform::Vec3 at = camera->transform().Position();
    return View{{at.x, at.y}, camera->ViewSize(engine.input->screenSize) * 0.5f};
}

// Whether the enemy's figure, as its hit area outlines it, is inside the view.
bool InView(const View& view, const GameObject& enemy) {
    if (const auto* area = enemy.GetComponent<platform::BoxArea>())
        return view.Overlaps(area->Center(), area->WorldSize() * 0.5f);
    platform::Vec3 at = enemy.transform.Position();
    return view.Overlaps({at.x, at.y}, {});
}

// The share of its health bar an enemy shows red, or nothing when no bar shows.
std::optional<float> ShownHealth(BotTurn& t, const GameObject& enemy) {
    if (const platform::Transform* bar = enemy.transform.Find("EnHp")) {
        const platform::Transform* stripe = bar->Find("Stripe");
        if (!bar->gameObject->ActiveInHierarchy() || !stripe) return std::nullopt;
        return stripe->localScale.x;
    }
    const auto* boss = t.FindComponent<platform::Image>("HudCanvas/BossHp/Fill");
    if (!boss) return std::nullopt;
    return boss->fillAmount;
}

}  // namespace

int EnemiesInSight(BotTurn& t) {
    platform::Engine& engine = t.GetEngine();
    std::optional<View> view = CameraView(engine);
    if (!view) return 0;
    int n = 0;
    for (const GameObject* enemy : engine.FindAllWithTag("Enemy")) {
        if (!InView(*view, *enemy)) continue;
        std::optional<float> health = ShownHealth(t, *enemy);
        n += health && *health > 0;
    }
    return n;
}

}  // namespace BattleView
