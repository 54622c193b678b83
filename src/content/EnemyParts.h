#pragma once
#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"

class EnemyBase;

// The pieces every enemy and boss template is built from: the object with its hit area, the
// figure, the health bar and the base fields. Figures stand with their feet at the origin and
// face left, towards the hero.
namespace content::enemy_parts {

// A figure's size in world units, the body's share of the height from the ground, the head's size
// as a share of the height and the head's centre (x as a share of the width from the middle, y as
// a share of the height).
struct Figure {
    platform::Vec2 size;
    float body;
    float head;
    platform::Vec2 headAt;
};

inline constexpr Figure kSlim{{1.0f, 2.1f}, 0.72f, 0.28f, {0, 0.86f}};
inline constexpr Figure kRegular{{1.1f, 2.2f}, 0.72f, 0.28f, {0, 0.86f}};
inline constexpr Figure kBig{{1.4f, 2.4f}, 0.72f, 0.28f, {0, 0.86f}};
inline constexpr Figure kLow{{1.4f, 1.1f}, 0.7f, 0.5f, {-0.32f, 0.7f}};    // a beast, head in front
inline constexpr Figure kBaby{{0.8f, 0.6f}, 0.6f, 0.65f, {-0.3f, 0.62f}};  // crawling
inline constexpr Figure kBoss{{2.0f, 3.2f}, 0.72f, 0.28f, {0, 0.86f}};

// Sorting orders inside the enemy's group.
inline constexpr int kBehindOrder = -1;
inline constexpr int kBodyOrder = 0;
inline constexpr int kHeadOrder = 1;
inline constexpr int kPropOrder = 2;
inline constexpr int kFlameOrder = 10;
inline constexpr int kBarOrder = 20;

std::string Art(const std::string& type, const char* part);
platform::GameObject* Part(platform::Engine& e, const char* name, platform::GameObject* parent,
                           platform::Vec3 at);
platform::SpriteRenderer* Picture(platform::GameObject* go, const std::string& sprite,
                                  platform::Vec2 size, int order);
platform::Vec3 HeadCentre(const Figure& f);

// Tagged "Enemy", with its sorting group, a hit area of `size` standing on the origin and the
// animation player (none for a boss whose parts carry their own).
platform::GameObject* EnemyObject(platform::Engine& e, const std::string& name, platform::Vec2 size,
                                  std::shared_ptr<const platform::AnimatorController> clips);
// The pivot "Figure" at the feet, which the clips lean and lunge, holding "Body" and "Head".
platform::GameObject* DrawFigure(platform::Engine& e, platform::GameObject* enemy,
                                 const std::string& type, const Figure& f);
// "EnHp" above the head.
platform::GameObject* HealthBar(platform::Engine& e, platform::GameObject* enemy, float height);
// Key, prefix, the effect, front and head points of the figure, the scratch, flame, head and bones.
void Wire(platform::Engine& e, platform::GameObject* enemy, EnemyBase& base, int id,
          const std::string& type, const Figure& f);

}  // namespace content::enemy_parts
