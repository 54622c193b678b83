// Economy of the game state record: prices, stats and found items.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/GameManager.h"
#include "platform/Random.h"

namespace {

constexpr float kPriceRate = 0.5f;
constexpr float kValueRate = 0.3f;
constexpr int kCritId = 2;
constexpr std::array<int, 10> kPriceBase = {100, 100, 70, 120, 120, 100, 110, 130, 150, 150};
constexpr std::array<int, 13> kValueBase = {200, 7, 0, 30, 60, 7, 10, 10, 15, 50, 5, 5, 5};
constexpr int kMinItemLevel = 1;
constexpr int kMaxItemLevel = 20;
constexpr int kItemLevelOffset = 6;

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// r + trunc(r * percent) with the product in single precision; held inside the int range so that
// an odd argument from the QA driver cannot overflow.
int GrowOnce(int r, float percent) {
    const float product = static_cast<float>(r) * percent;
    if (std::isnan(product)) return r;
    const double next = static_cast<double>(r) + std::trunc(static_cast<double>(product));
    return static_cast<int>(
        std::clamp(next, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

int GameManager::GetInt(int start, int level, float percent) {
    int r = start;
    if (level < 0) return r;
    for (int64_t step = 0; step <= level; ++step) {
        const int next = GrowOnce(r, percent);
        if (next == r) break;  // a value that stopped moving stays put
        r = next;
    }
    return r;
}

int GameManager::GetPrice(int id, int level) {
    if (id < 0 || id >= static_cast<int>(kPriceBase.size())) return 0;
    return GetInt(kPriceBase[id], level, kPriceRate);
}

int GameManager::GetValue(int id, int level) {
    if (id < 0 || id >= static_cast<int>(kValueBase.size())) return 0;
    if (id == kCritId) return ClampToInt(int64_t{level} + 5);
    return GetInt(kValueBase[id], level, kValueRate);
}

// The kind of item does not change its level.
int GameManager::GetBoxId(const std::string& /*type*/) const {
    const int64_t n = int64_t{curStage} + DrawItemKind() - kItemLevelOffset;
    return static_cast<int>(std::clamp<int64_t>(n, kMinItemLevel, kMaxItemLevel));
}

int GameManager::DrawItemKind() const {
    return typeArr[platform::Random::Range(0, static_cast<int>(typeArr.size()))];
}
