/*
 * Renders each recipe of the sound list in memory and judges the bare samples, so a silent,
 * clipping or clicking clip fails without being played.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/SoundClips.h"

using platform::PcmSamples;

// Every clip of the game, synthesized: audible, never past full scale, starting and ending
// (or looping round) without a step that would click.
TEST(SoundClips, EverySlotSynthesizesAPleasantClip) {
    for (const content::SoundClipRecipe& r : content::SoundClipList()) {
        SCOPED_TRACE(r.name);
        auto pcm = platform::SoundSynth::Render(r.sound, r.length);
        const std::vector<float>& f = pcm->frames;
        ASSERT_FALSE(f.empty());
        float peak = 0;
        for (float v : f) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.05f) << "silent";
        EXPECT_LE(peak, 1.0f) << "would clip";
        if (r.sound.loopLength > 0) {
            EXPECT_LT(std::fabs(f.back() - f.front()), 0.05f) << "a seam in the loop";
            // The frames hold the loop's material and r.length is how long the clip lasts. A 3 s
            // clip over 1.5 s of frames gives 2 and passes; 3.2 s would give 2.13 and stop in the
            // middle of a repeat.
            float repeats = r.length / (f.size() / float(PcmSamples::kRate));
            EXPECT_NEAR(repeats, std::round(repeats), 1e-3f) << "the clip must end on a repeat";
        } else {
            EXPECT_LT(std::fabs(f.front()), 0.02f);
            EXPECT_LT(std::fabs(f.back()), 0.02f);
            EXPECT_NEAR(f.size(), r.length * PcmSamples::kRate, 1);
        }
    }
}
