#pragma once
#include "platform/Math.h"

// The cat's parts where it stands at rest, shared by its template and the tracks of its clips.
// World units, feet at the object's position, facing right; 1.2 tall to the ear tips, about the
// hero's hip.
namespace content::cat_rig {

struct Part {
    const char* name;  // also the path of its tracks
    platform::Vec3 rest;
    platform::Vec2 size;
    int order;  // far limbs and the slung gun behind the body, near paw and props in front
};

// A limb that turns about its joint; its picture hangs at `drawAt` from the joint.
struct Limb {
    Part joint;
    platform::Vec3 drawAt;
};

inline constexpr Limb kTail{{"Tail", {-0.2f, 0.36f}, {0.36f, 0.44f}, 2}, {-0.13f, 0.18f}};
inline constexpr Limb kPawBack{{"PawBack", {-0.02f, 0.66f}, {0.12f, 0.28f}, 10}, {0, -0.12f}};
inline constexpr Part kAk{"Ak", {-0.12f, 0.66f}, {0.55f, 0.2f}, 12};
inline constexpr float kAkSlung = 55;  // degrees: the barrel up over the shoulder
inline constexpr Part kBody{"Body", {0, 0.53f}, {0.48f, 0.5f}, 20};
inline constexpr Part kBelt{"Belt", {0.02f, 0.55f}, {0.44f, 0.44f}, 22};
inline constexpr Part kHead{"Head", {0.1f, 0.93f}, {0.52f, 0.48f}, 30};
inline constexpr Part kGun{"Gun", {0.3f, 0.55f}, {0.66f, 0.24f}, 38};  // in the paws, for a burst
inline constexpr Part kMuzzle{"Muzzle", {0.42f, 0.04f}, {0.3f, 0.3f}, 39};  // at the gun's barrel
inline constexpr Limb kPawFront{{"PawFront", {0.12f, 0.66f}, {0.12f, 0.28f}, 40}, {0, -0.12f}};
inline constexpr Part kHeld{"Grenade", {0, -0.26f}, {0.14f, 0.19f}, 41};  // at the paw's tip
inline constexpr platform::Vec3 kPawTip{0, -0.26f};
inline constexpr Part kAerozole{"Aerozole", {0.38f, 0.6f}, {0.13f, 0.24f}, 42};
// The jet turns and grows about the can's nozzle; its picture starts there.
inline constexpr Limb kFlame{{"Flame", {0.42f, 0.74f}, {3.2f, 0.7f}, 44}, {1.6f, 0}};
inline constexpr platform::Vec3 kFireAt{2.6f, 0.74f};  // where the jet licks the enemy
// The rope from the paws to the fallen hero's collar while it drags him (see kDragHold).
inline constexpr Limb kRope{{"Rope", {0.32f, 0.55f}, {1.42f, 0.06f}, 45}, {0.71f, 0}};
inline constexpr float kRopeTilt = 8;

inline constexpr const char* kLegs = "Legs";
inline constexpr platform::Vec3 kHips{0, 0.3f};
inline constexpr Limb kLegBack{{"LegBack", {-0.1f, 0}, {0.14f, 0.32f}, 4}, {0, -0.15f}};
inline constexpr Limb kLegFront{{"LegFront", {0.1f, 0}, {0.14f, 0.32f}, 26}, {0, -0.15f}};

// Track paths below the cat.
inline constexpr const char* kLegBackPath = "Legs/LegBack";
inline constexpr const char* kLegFrontPath = "Legs/LegFront";
inline constexpr const char* kHeldPath = "PawFront/Grenade";
inline constexpr const char* kMuzzlePath = "Gun/Muzzle";
inline constexpr const char* kRopeLine = "Rope/Img";  // the rope's picture

}  // namespace content::cat_rig
