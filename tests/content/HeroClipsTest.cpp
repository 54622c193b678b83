/*
 * Rebuilds the hero's arm from the animation tracks, without an engine, and measures the gap at
 * the elbow through every clip. PoseOf samples a part's tracks at one time, and Pose::Point
 * carries a point of that part into the space its pose is given in, so the two ends of the joint
 * can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "content/HeroClips.h"
#include "content/HeroRig.h"

namespace {

namespace rig = content::hero_rig;
using platform::AnimationState;
using platform::TrackProperty;
using platform::Vec2;

// The part's place and turn at a time of the clip; a part no track moves stands at rest.
struct Pose {
    Vec2 at;
    float degrees = 0;
    Vec2 stretch{1, 1};
    // Stretches first, then turns, then moves. With a turn of 90 degrees and no stretch, local (1,
    // 0) lands at at + (0, 1).
    Vec2 Point(Vec2 local) const {
        local = {local.x * stretch.x, local.y * stretch.y};
        float r = degrees * std::numbers::pi_v<float> / 180;
        return at + Vec2{local.x * std::cos(r) - local.y * std::sin(r),
                         local.x * std::sin(r) + local.y * std::cos(r)};
    }
};

// Starts from the rest pose and overwrites only what a track drives. A rotation track keeps its
// degrees in x.
Pose PoseOf(const AnimationState& clip, const rig::Part& part, float time) {
    Pose pose{part.rest.xy(), 0};
    for (const auto& track : clip.tracks) {
        if (track.path != part.name) continue;
        if (track.property == TrackProperty::Position) pose.at = track.Sample(time).value.xy();
        if (track.property == TrackProperty::Rotation) pose.degrees = track.Sample(time).value.x;
        if (track.property == TrackProperty::Scale) pose.stretch = track.Sample(time).value.xy();
    }
    return pose;
}

}  // namespace

TEST(HeroClips, TheNearFistStaysOnItsArmThroughEveryClip) {
    constexpr float kFrame = 1.0f / 60;
    constexpr float kJoint = 0.15f;  // the pictures' rounded ends still overlap this far apart
    for (const AnimationState& clip : content::HeroClips()->states) {
        SCOPED_TRACE(clip.name);
        float worst = 0, at = 0;
        // Adding kFrame again and again gathers rounding error, so half a frame of slack keeps the
        // clip's last frame in the check.
        for (float t = 0; t <= clip.length + kFrame / 2; t += kFrame) {
            Vec2 elbow = PoseOf(clip, rig::kShoulderR, t).Point(rig::kElbow);
            Vec2 back = PoseOf(clip, rig::kWeapon, t).Point(rig::kForearmBack);
            float gap = std::hypot(elbow.x - back.x, elbow.y - back.y);
            if (gap > worst) worst = gap, at = t;
        }
        EXPECT_LT(worst, kJoint) << "at " << at << " s";
    }
}
