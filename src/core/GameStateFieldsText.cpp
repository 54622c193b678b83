/*
 * Reads and writes game state fields as text, addressed by key or, for arrays, by key and index.
 * Get and Set both start with Resolve, which turns the name into a table row and an optional
 * index, and then visit the row's member to convert by type. Set parses and checks before it
 * assigns, so a rejected text leaves the state as it was; an accepted value then goes through
 * BringIntoRange.
 */
#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/Log.h"
#include "platform/ParseNumber.h"

namespace GameStateFields {
namespace {

struct Address {
    const Field* field = nullptr;
    std::optional<size_t> index;  // an array element
};

// `headArr[3]` gives the headArr row and index 3, `headArr` the row alone. An unknown key, a
// malformed index or an index on a field that is not an array gives nothing. The index is not
// compared with the array's length here; Get and Set do that, as they have the state.
std::optional<Address> Resolve(std::string_view name) {
    Address address;
    size_t bracket = name.find('[');
    if (bracket != std::string_view::npos) {
        // A closing bracket at the end lies after the opening one, so the length computed below
        // cannot underflow: for `headArr[3]` it is 10 - 7 - 2 = 1.
        if (name.back() != ']') return std::nullopt;
        std::string_view digits = name.substr(bracket + 1, name.size() - bracket - 2);
        size_t index = 0;
        if (!platform::ParseNumber(digits, index)) return std::nullopt;
        address.index = index;
        name = name.substr(0, bracket);
    }
    for (const Field& f : Table())
        if (name == f.key) address.field = &f;
    if (!address.field) return std::nullopt;
    bool isArray = std::holds_alternative<std::vector<int> GameManager::*>(address.field->member);
    if (address.index && !isArray) return std::nullopt;
    return address;
}

std::string FormatFloat(float v) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros, so 0.5 reads `0.5` and 60 reads
    // `60`; the longest result fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    if (!platform::ParseNumber(text, value)) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    // Infinity and NaN are refused here, so from Set they never reach the range rule.
    if (!platform::ParseNumber(text, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<std::vector<int>> ParseList(std::string_view text) {
    std::vector<int> values;
    while (!text.empty()) {
        size_t comma = text.find(',');
        // With no comma left, npos makes substr take the rest, which is then the last number.
        auto value = ParseInt(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return values;
}

}  // namespace

std::optional<std::string> Get(const GameManager& state, std::string_view name) {
    auto address = Resolve(name);
    if (!address) return std::nullopt;
    return std::visit(
        [&](auto member) -> std::optional<std::string> {
            const auto& value = state.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) return std::to_string(value);
            if constexpr (std::is_same_v<T, float>) return FormatFloat(value);
            if constexpr (std::is_same_v<T, bool>) return std::string(value ? "true" : "false");
            if constexpr (std::is_same_v<T, std::string>) return value;
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                if (address->index) {
                    if (*address->index >= value.size()) return std::nullopt;
                    return std::to_string(value[*address->index]);
                }
                std::string list;
                for (size_t i = 0; i < value.size(); ++i)
                    list += (i ? "," : "") + std::to_string(value[i]);
                return list;
            }
        },
        address->field->member);
}

std::optional<std::string> Set(GameManager& state, std::string_view name, std::string_view text) {
    auto address = Resolve(name);
    if (!address) return "no game state field " + std::string(name);
    std::string bad = "not a valid value for " + std::string(name) + ": " + std::string(text);
    auto error = std::visit(
        [&](auto member) -> std::optional<std::string> {
            auto& value = state.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) {
                auto v = ParseInt(text);
                if (!v) return bad;
                value = *v;
            } else if constexpr (std::is_same_v<T, float>) {
                auto v = ParseFloat(text);
                if (!v) return bad;
                value = *v;
            } else if constexpr (std::is_same_v<T, bool>) {
                auto v = ParseBool(text);
                if (!v) return bad;
                value = *v;
            } else if constexpr (std::is_same_v<T, std::string>) {
                value = std::string(text);
            } else {
                if (address->index) {
                    auto v = ParseInt(text);
                    // The length test must come before the write, because operator[] does not
                    // check the index.
                    if (!v || *address->index >= value.size()) return bad;
                    value[*address->index] = *v;
                } else {
                    // Arrays keep their length: the game indexes them by fixed sizes.
                    auto v = ParseList(text);
                    if (!v || v->size() != value.size()) return bad;
                    value = *v;
                }
            }
            return std::nullopt;
        },
        address->field->member);
    if (error) return error;
    std::vector<std::string> moved;
    // The whole field is checked, so setting one array element also moves others that are out of
    // range. Setting curStage to 25 stores 25, then 20, and logs `curStage=25`.
    BringIntoRange(state, *address->field, moved);
    for (const std::string& m : moved) platform::Log::Line("set: brought into range: " + m);
    return std::nullopt;
}

}  // namespace GameStateFields
