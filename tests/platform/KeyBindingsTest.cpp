#include <gtest/gtest.h>

#include <string>

#include "platform/KeyBindings.h"

namespace platform {
namespace {

std::string Keys(const KeyBindings& k) {
    std::string out;
    for (const KeyBindings::Binding& b : k.All()) out += b.action + "=" + b.key + " ";
    return out;
}

}  // namespace

// A key another game's key holds changes hands, so no key does two things; the ring's own keys
// stay the ring's.
TEST(KeyBindings, BindingSwapsATakenKeyAndKeepsTheReservedOnes) {
    KeyBindings k;
    EXPECT_TRUE(k.Bind("1", "Q"));
    EXPECT_EQ(*k.ActionOf("Q"), "1");
    EXPECT_EQ(k.ActionOf("1"), nullptr) << "the old key stands for nothing now";
    EXPECT_TRUE(k.Bind("2", "Q"));
    EXPECT_EQ(k.KeyOf("2"), "Q");
    EXPECT_EQ(k.KeyOf("1"), "2") << "the one that lost Q took 2's old key";
    for (const char* reserved : {"Up", "Return", "F11", "Escape", ""})
        EXPECT_FALSE(k.Bind("3", reserved)) << reserved;
    EXPECT_FALSE(k.Bind("jump", "J"));
    EXPECT_EQ(k.KeyOf("3"), "3");
    EXPECT_TRUE(k.Bind("escape", "P"));
    EXPECT_TRUE(k.Bind("escape", "Escape")) << "its own default comes back";
    k.ResetToDefaults();
    EXPECT_EQ(Keys(k), Keys(KeyBindings()));
}

// A waiting row takes the next key; Escape gives the wait up, another ring key goes on by.
TEST(KeyBindings, AWaitTakesTheNextKey) {
    KeyBindings k;
    EXPECT_FALSE(k.Take("Q")) << "nobody waits";
    uint64_t before = k.Revision();
    k.Listen("space");
    EXPECT_GT(k.Revision(), before);
    EXPECT_FALSE(k.Take("Down"));
    EXPECT_EQ(k.Listening(), "space");
    EXPECT_TRUE(k.Take("Left Shift"));
    EXPECT_EQ(k.KeyOf("space"), "Left Shift");
    EXPECT_EQ(k.Listening(), "");
    k.Listen("space");
    EXPECT_TRUE(k.Take("Escape"));
    EXPECT_EQ(k.Listening(), "");
    EXPECT_EQ(k.KeyOf("space"), "Left Shift");
    EXPECT_EQ(KeyBindings::Label("Escape"), "ESC");
    EXPECT_EQ(KeyBindings::Label("Left Shift"), "LEFT SHIFT");
}

}  // namespace platform
