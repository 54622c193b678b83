#pragma once
#include "platform/Math.h"

// The hero's parts where he stands at rest, shared by his template and the tracks of his clips.
// World units, feet at the object's position, facing right; 2.05 tall like a slim enemy.
namespace content::hero_rig {

struct Part {
    const char* name;  // also the path of its tracks
    platform::Vec3 rest;
    platform::Vec2 size;
    int order;  // far limbs behind the torso, near arm and weapon in front
};

inline constexpr Part kPistol{"Pistol", {0.4f, 1.15f}, {0.5f, 0.3f}, 10};
inline constexpr Part kShoulderL{"ShoulderL", {-0.15f, 1.35f}, {0.35f, 0.45f}, 20};
inline constexpr Part kBody{"Body", {0, 1.1f}, {0.8f, 0.85f}, 30};
inline constexpr Part kHead{"Head", {0.05f, 1.75f}, {0.6f, 0.6f}, 40};
inline constexpr Part kShoulderR{"ShoulderR", {0.2f, 1.35f}, {0.35f, 0.45f}, 50};
inline constexpr Part kWeapon{"Weapon", {0.5f, 1.05f}, {0.5f, 0.5f}, 60};
// Where the near arm's two pictures meet, from each part's centre: the sleeve's elbow end and the
// forearm's back end. Clips keep them together so the fist never leaves the arm.
inline constexpr platform::Vec2 kElbow{0, -0.2f};
inline constexpr platform::Vec2 kForearmBack{-0.23f, 0};

// The legs player's object sits at the hips; each leg turns about its hip, its shin hangs below.
inline constexpr const char* kLegs = "Legs";
inline constexpr platform::Vec3 kHips{0, 0.74f};
inline constexpr Part kLegBack{"LegBack", {-0.1f, 0}, {0.26f, 0.74f}, 5};
inline constexpr Part kLegFront{"LegFront", {0.1f, 0}, {0.26f, 0.74f}, 25};
inline constexpr const char* kShin = "Shin";
inline constexpr platform::Vec3 kShinBelowHip{0, -0.37f};
inline constexpr const char* kLegBackPath = "Legs/LegBack";
inline constexpr const char* kLegFrontPath = "Legs/LegFront";

}  // namespace content::hero_rig
