#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Animator.h"
#include "platform/Math.h"

// Keyframe tracks for the enemies' and bosses' clips, by part path below the animated object.
namespace content::tracks {

using Values = std::vector<std::pair<float, float>>;           // time, degrees or alpha
using Points = std::vector<std::pair<float, platform::Vec3>>;  // time, local position or scale

platform::AnimationTrack Turn(std::string path, const Values& keys);
platform::AnimationTrack Move(std::string path, const Points& keys);
platform::AnimationTrack Scale(std::string path, const Points& keys);
platform::AnimationTrack Fade(std::string path, const Values& keys);

// The clip's own tracks, plus the rest pose of every part and property it leaves alone, so that
// nothing stays half way when a clip is cut short.
std::vector<platform::AnimationTrack> Posed(std::vector<platform::AnimationTrack> own,
                                            const std::vector<platform::AnimationTrack>& rest);

}  // namespace content::tracks
