/*
 * Builds keyframe tracks from plain lists of times and values, and fills a clip up with rest
 * poses. The four public makers only choose the property; OfValues and OfPoints do the work for
 * single numbers and for vectors.
 */
#include "content/EnemyTracks.h"

#include <algorithm>

using platform::AnimationTrack;
using platform::TrackProperty;

namespace content::tracks {
namespace {

AnimationTrack OfValues(std::string path, TrackProperty property, const Values& keys) {
    AnimationTrack track{std::move(path), property, {}};
    // A single number travels in x, with y and z left at zero.
    for (auto [time, v] : keys) track.keys.push_back({time, {v, 0, 0}, nullptr});
    return track;
}

AnimationTrack OfPoints(std::string path, TrackProperty property, const Points& keys) {
    AnimationTrack track{std::move(path), property, {}};
    for (auto [time, at] : keys) track.keys.push_back({time, at, nullptr});
    return track;
}

}  // namespace

AnimationTrack Turn(std::string path, const Values& keys) {
    return OfValues(std::move(path), TrackProperty::Rotation, keys);
}
AnimationTrack Move(std::string path, const Points& keys) {
    return OfPoints(std::move(path), TrackProperty::Position, keys);
}
AnimationTrack Scale(std::string path, const Points& keys) {
    return OfPoints(std::move(path), TrackProperty::Scale, keys);
}
AnimationTrack Fade(std::string path, const Values& keys) {
    return OfValues(std::move(path), TrackProperty::Alpha, keys);
}

std::vector<AnimationTrack> Posed(std::vector<AnimationTrack> own,
                                  const std::vector<AnimationTrack>& rest) {
    // Fixed before anything is appended, so rest tracks are compared with the clip's own tracks
    // and not with each other.
    size_t count = own.size();
    for (const AnimationTrack& r : rest) {
        // Taken anew each round, because push_back may move the tracks and invalidate older
        // iterators.
        auto end = own.begin() + static_cast<std::ptrdiff_t>(count);
        bool moved = std::any_of(own.begin(), end, [&](const AnimationTrack& t) {
            return t.path == r.path && t.property == r.property;
        });
        if (!moved) own.push_back(r);
    }
    return own;
}

}  // namespace content::tracks
