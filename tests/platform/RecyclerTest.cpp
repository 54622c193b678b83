/*
 * Checks how the recycler hands out storage, first on raw blocks and then through engine objects.
 * Blocks are taken and given back by size, and their addresses show whether storage was used
 * again, lies side by side or starts a huge-page run. Address sanitizer builds skip the address
 * checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Recycler.h"

using namespace platform;

namespace {

class Small : public Component {};
class Large : public Component {
public:
    char payload[300] = {};
};

}  // namespace

TEST(Recycler, HandsBackTheStorageOfTheSameSizeOnly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds give storage straight back to the heap";
#endif
    // Sizes are matched after rounding up: 57 gets the block freed as 64, and 470 the one freed as
    // 480, but 80 does not fit in 64 and gets other storage.
    struct Case {
        std::size_t freed, asked;
        bool same;
    } cases[] = {{64, 64, true}, {64, 57, true}, {64, 80, false}, {480, 470, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freed) + " then " + std::to_string(c.asked));
        void* first = Recycler::Take(c.freed);
        Recycler::Give(first, c.freed);
        void* second = Recycler::Take(c.asked);
        EXPECT_EQ(first == second, c.same);
        // The size passed back has to be the one this block was asked for, not the first block's.
        Recycler::Give(second, c.asked);
    }
}

TEST(Recycler, FreshStorageOfOneSizeLiesSideBySide) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds give storage straight back to the heap";
#endif
    // A size nothing else in the test takes, so that none comes back off the shelf.
    constexpr std::size_t kSize = 1024;
    char* blocks[4];
    for (char*& b : blocks) b = static_cast<char*>(Recycler::Take(kSize));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(blocks[i] - blocks[i - 1], std::ptrdiff_t{kSize}) << i;
    for (char* b : blocks) Recycler::Give(b, kSize);
}

// Past its first megabyte a size goes on in runs of a huge page's size, placed on a huge page's
// boundary so that the kernel can back each with one.
TEST(Recycler, ASizeThatGrowsGoesOnInHugePageRuns) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds give storage straight back to the heap";
#endif
    constexpr std::size_t kSize = 1008;  // a size nothing else in the test takes
    constexpr std::size_t kHuge = 2 * 1024 * 1024;
    // 65536 / 1008 gives 65 blocks to a small run, so sixteen runs hold 1040, about a megabyte. A
    // huge run holds 2080.
    constexpr size_t kPerSmallRun = 64 * 1024 / kSize;
    constexpr size_t kPerHugeRun = kHuge / kSize;
    std::vector<char*> blocks;
    // 3121 blocks in all: the small runs, one full huge run and one block more.
    for (size_t i = 0; i < 16 * kPerSmallRun + kPerHugeRun + 1; ++i)
        blocks.push_back(static_cast<char*>(Recycler::Take(kSize)));
    // The first block on a 2 MiB boundary marks where the huge runs begin.
    size_t first = 0;
    while (first < blocks.size() && reinterpret_cast<std::uintptr_t>(blocks[first]) % kHuge != 0)
        ++first;
    ASSERT_LT(first, blocks.size()) << "no run on a huge page's boundary";
    EXPECT_GE(first, 16 * kPerSmallRun) << "a huge-page run before the first megabyte";
    for (size_t i = first + 1; i < first + kPerHugeRun; ++i)
        ASSERT_EQ(blocks[i] - blocks[i - 1], std::ptrdiff_t{kSize}) << i;
    for (char* b : blocks) Recycler::Give(b, kSize);
}

TEST(Recycler, ObjectsAndTheirListsLiveAndDieThroughIt) {
    Engine e;
    // Later rounds can be built in storage that the earlier ones gave back.
    for (int round = 0; round < 3; ++round) {
        GameObject* root = e.CreateObject("root");
        for (int i = 0; i < 20; ++i) {
            GameObject* child = e.CreateObject("child", root);
            child->AddComponent<Small>();
            // Writes the last byte of the payload, which is read back below to show that the block
            // is large enough and not shared.
            child->AddComponent<Large>()->payload[299] = 7;
        }
        ASSERT_EQ(root->transform.ChildCount(), 20);
        EXPECT_EQ(root->transform.GetChild(19)->gameObject->GetComponent<Large>()->payload[299], 7);
        Ref<GameObject> handle = root;
        e.Destroy(root);
        e.Step(1.0f / 60);
        EXPECT_FALSE(handle) << "a handle reads null even when the storage is used again";
    }
}
