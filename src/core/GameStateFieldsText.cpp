/*
 * Turns names and values given as text into typed reads and writes of the game state. Resolve
 * splits a name into a table field and an optional index, and ParseFor converts text to the
 * field's type, taking that type and a list's length from the reset value. Set checks the text
 * first, then asks SlotOf where the value lives, writes it and has BringIntoRange correct it, so
 * refused text changes nothing. Get takes the same way to the slot and formats what it finds
 * there.
 */
#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/Log.h"
#include "platform/ParseNumber.h"

namespace GameStateFields {
namespace {

// A name after parsing. The field points into the table and is not owned; it is set in each
// Address that Resolve returns.
struct Address {
    const Field* field = nullptr;
    std::optional<size_t> index;  // an array element
};

// Accepts an index only on a list field, but does not compare it with the list's length: IsField,
// ParseFor and Get each do that themselves.
std::optional<Address> Resolve(std::string_view name) {
    Address address;
    size_t bracket = name.find('[');
    if (bracket != std::string_view::npos) {
        if (name.back() != ']') return std::nullopt;
        // For "headArr[3]" the size is 10 and the bracket is at 7, so one character is taken from
        // position 8. The closing bracket checked above keeps the subtraction from wrapping for a
        // name that ends in "[".
        std::string_view digits = name.substr(bracket + 1, name.size() - bracket - 2);
        size_t index = 0;
        if (!platform::ParseNumber(digits, index)) return std::nullopt;
        address.index = index;
        name = name.substr(0, bracket);
    }
    for (const Field& f : Table())
        if (name == f.key) address.field = &f;
    if (!address.field) return std::nullopt;
    bool isArray = std::holds_alternative<std::vector<int>>(address.field->reset);
    if (address.index && !isArray) return std::nullopt;
    return address;
}

std::string FormatFloat(float v) {
    char buffer[32];
    // "%g" keeps six significant digits, so the text may not read back as the same float: 16777216
    // comes out as "1.67772e+07".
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
    // Infinity and NaN are refused here, so Set cannot write them to a float field.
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
    // Takes one number per round: "4,5" gives 4 and leaves "5", then gives 5 and leaves nothing.
    // Empty text gives an empty list, and a comma at the very end adds no element.
    while (!text.empty()) {
        size_t comma = text.find(',');
        auto value = ParseInt(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return values;
}

// What `text` sets the field (or the element) to, or nothing when it does not parse as its type.
// The reset value has the member's type, and an array's reset its length.
std::optional<Value> ParseFor(const Address& address, std::string_view text) {
    return std::visit(
        [&](const auto& reset) -> std::optional<Value> {
            using T = std::decay_t<decltype(reset)>;
            if constexpr (std::is_same_v<T, int>) return ParseInt(text);
            if constexpr (std::is_same_v<T, float>) return ParseFloat(text);
            if constexpr (std::is_same_v<T, bool>) return ParseBool(text);
            if constexpr (std::is_same_v<T, std::string>) return std::string(text);
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                // An element's value comes back as a plain int and not as a list; Set tells the
                // two apart by the same index.
                if (address.index) {
                    if (*address.index >= reset.size()) return std::nullopt;
                    return ParseInt(text);
                }
                // Arrays keep their length: the game indexes them by fixed sizes.
                auto values = ParseList(text);
                if (!values || values->size() != reset.size()) return std::nullopt;
                return *values;
            }
        },
        address.field->reset);
}

}  // namespace

bool IsField(std::string_view name) {
    auto address = Resolve(name);
    if (!address) return false;
    const auto* grid = std::get_if<std::vector<int>>(&address->field->reset);
    // A list's name without an index counts as a field too, since the whole list can be read and
    // set.
    return !address->index || (grid && *address->index < grid->size());
}

std::optional<std::string> CheckSet(std::string_view name, std::string_view value) {
    auto address = Resolve(name);
    if (!address) return "no game state field " + std::string(name);
    if (!ParseFor(*address, value))
        return "not a valid value for " + std::string(name) + ": " + std::string(value);
    return std::nullopt;
}

std::optional<std::string> Get(const GameManager& state, std::string_view name) {
    auto address = Resolve(name);
    if (!address) return std::nullopt;
    // A kept field whose owner is not alive reads its reset value.
    Value reset = address->field->reset;
    // The cast is there only because SlotOf takes a non-const record; the slot is only read from
    // below.
    std::optional<Slot> slot = SlotOf(const_cast<GameManager&>(state), *address->field);
    // This slot points into the local copy, so the copy has to live until the visit is done. The
    // result is a string of its own and does not refer to it.
    if (!slot) slot = std::visit([](auto& v) { return Slot(&v); }, reset);
    return std::visit(
        [&](auto* where) -> std::optional<std::string> {
            const auto& value = *where;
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
        *slot);
}

std::optional<std::string> Set(GameManager& state, std::string_view name, std::string_view text) {
    // Passing this check is what allows the results of Resolve and ParseFor to be dereferenced
    // below without a test.
    if (auto error = CheckSet(name, text)) return error;
    const Address address = *Resolve(name);
    std::optional<Slot> slot = SlotOf(state, *address.field);
    // CheckSet knows nothing of owners, so a value it accepts can still be refused here, before
    // anything is written.
    if (!slot) return std::string(name) + " is kept by a part of the game that is not running";
    const Value parsed = *ParseFor(address, text);
    std::visit(
        [&](auto* where) {
            auto& value = *where;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                // The index was checked against the reset value's length, so the live list must
                // have at least that length.
                if (address.index)
                    value[*address.index] = std::get<int>(parsed);
                else
                    value = std::get<std::vector<int>>(parsed);
            } else {
                value = std::get<T>(parsed);
            }
        },
        *slot);
    std::vector<std::string> moved;
    // The value is corrected after it has been written, so one outside the range still counts as
    // set and leaves only a log line.
    BringIntoRange(state, *address.field, moved);
    for (const std::string& m : moved) platform::Log::Line("set: brought into range: " + m);
    return std::nullopt;
}

}  // namespace GameStateFields
