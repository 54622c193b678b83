/*
 * Holds ParseNumber to std::from_chars: the same texts go through both, and for float and double
 * they must agree on whether the text is a number and on its value. Whole numbers are checked
 * against a small table instead.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "platform/ParseNumber.h"

using namespace platform;

namespace {

// What the desktop's C++ library makes of the text, which the browser build's cannot do.
template <class T>
bool FromChars(const std::string& text, T& out) {
    // from_chars succeeds on a leading number and stops there: for "1x" it reads 1 and leaves end
    // at the x. Comparing end with the end of the text turns that into a refusal.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Some texts depend on the type: "1e39" is too large for a float but fits a double, and "-1e400"
// is too large for both.
const char* const kTexts[] = {
    "0",    "1",      "-2.5", "0.125",     ".5",  "5.",    "1e3", "-1E-2", "3.4e38",
    "1e39", "-1e400", "inf",  "-infinity", "nan", "",      "-",   "+1",    " 1",
    "1 ",   "1x",     "0x10", "1e",        "e5",  "1.2.3", "--1", "abc",
};

}  // namespace

TEST(ParseNumber, FloatsReadAsFromCharsReadsThem) {
    for (const char* text : kTexts) {
        float want = -7, got = -7;
        bool wanted = FromChars(text, want);
        ASSERT_EQ(ParseNumber(text, got), wanted) << '"' << text << '"';
        if (!wanted) continue;
        // NaN is not equal to itself, so it needs a check of its own.
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(got)) << text;
        else
            EXPECT_EQ(got, want) << text;
    }
}

TEST(ParseNumber, DoublesReadAsFromCharsReadsThem) {
    for (const char* text : kTexts) {
        double want = -7, got = -7;
        bool wanted = FromChars(text, want);
        ASSERT_EQ(ParseNumber(text, got), wanted) << '"' << text << '"';
        // For NaN only the acceptance above is compared.
        if (wanted && !std::isnan(want)) {
            EXPECT_EQ(got, want) << text;
        }
    }
}

TEST(ParseNumber, WholeNumbersTakeTheWholeTextOnly) {
    struct Case {
        const char* text;
        bool ok;
        long value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {"-3", true, -3},
        {"", false, 0},
        {"+3", false, 0},
        {"4 ", false, 0},
        {"1.5", false, 0},
        {"99999999999999999999", false, 0},
    };
    // Twenty nines do not fit a 64-bit long and must be refused, not wrapped. In rows that expect
    // a refusal the value column is not looked at.
    for (const Case& c : cases) {
        long value = -1;
        ASSERT_EQ(ParseNumber(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
