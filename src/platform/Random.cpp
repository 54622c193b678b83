#include "platform/Random.h"

namespace platform {
namespace {

// PCG32 (XSH RR): small, fast and with a fixed output for a given seed.
class Pcg32 {
public:
    explicit Pcg32(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        auto rotation = static_cast<uint32_t>(old >> 59);
        return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
    }

    // Uniform in [0, bound) without modulo bias, by rejecting the short last stretch.
    uint32_t Below(uint32_t bound) {
        uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            uint32_t r = Next();
            if (r >= threshold) return r % bound;
        }
    }

private:
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_ = 0;
};

Pcg32& Stream() {
    static Pcg32 stream(0);
    return stream;
}

}  // namespace

void Random::Seed(uint32_t seed) {
    Stream().Seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Stream().Below(span));
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    float t = Value();
    // The ends are returned as given; the blend alone could round past either of them.
    if (t == 1.0f) return max;
    float value = min + (max - min) * t;
    return value > max ? max : value;
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so every step of the grid is equally likely.
    constexpr float kTop = 16777215.0f;  // 2^24 - 1
    return static_cast<float>(Stream().Next() >> 8) / kTop;
}

}  // namespace platform
