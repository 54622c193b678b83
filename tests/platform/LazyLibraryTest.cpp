/*
 * Tests filling a table of function pointers from a shared library at run time, with zlib as the
 * library that opens. The first test calls OpenLibrary directly and checks either the pointer or
 * the error text. The second goes through OpenOnce, which runs a table type's static Load and
 * keeps the outcome, good or bad.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/LazyLibrary.h"

using namespace platform;

namespace {

using VersionFunction = const char* (*)();

struct Case {
    const char* file;
    const char* function;
    const char* error;  // a part of the line that says what is missing; null when it opens
};

// Tables whose loading is counted, to see that it happens once for the whole run.
template <int kFile>
struct Counted {
    VersionFunction version;
    // Each value of kFile is a type of its own with its own counter, so Zlib and Missing are
    // counted apart.
    static inline int loads = 0;
    static bool Load(Counted& z, std::string& error) {
        ++loads;
        const LibraryFunction functions[] = {{"zlibVersion", SlotOf(z.version), nullptr}};
        return OpenLibrary(kFile == 0 ? "libz.so.1" : "libbrawler-missing.so.0", functions, error);
    }
};
using Zlib = Counted<0>;
using Missing = Counted<1>;

}  // namespace

TEST(LazyLibrary, FillsTheTableOrSaysWhatIsMissing) {
    const Case cases[] = {
        {"libz.so.1", "zlibVersion", nullptr},
        {"libbrawler-missing.so.0", "zlibVersion", "libbrawler-missing.so.0"},
        {"libz.so.1", "zlibNoSuchFunction", "libz.so.1 lacks zlibNoSuchFunction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.function);
        VersionFunction version = nullptr;
        const LibraryFunction functions[] = {{c.function, SlotOf(version), nullptr}};
        std::string error;
        bool opened = OpenLibrary(c.file, functions, error);
        EXPECT_EQ(opened, c.error == nullptr);
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
            continue;
        }
        // An ASSERT, because the next check calls through this pointer and a null one would crash
        // the run.
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(std::strncmp(version(), "1.", 2), 0) << "the library's own function answers";
    }
}

TEST(LazyLibrary, OpensOnceForTheWholeRunAndKeepsTheReasonItCouldNot) {
    std::string error;
    const Zlib* first = OpenOnce<Zlib>(error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(OpenOnce<Zlib>(error), first);
    EXPECT_EQ(Zlib::loads, 1);
    for (int call = 0; call < 2; ++call) {
        // A fresh string on each call, so the reason found the second time cannot be left over
        // from the first.
        std::string why;
        EXPECT_EQ(OpenOnce<Missing>(why), nullptr);
        EXPECT_NE(why.find("libbrawler-missing.so.0"), std::string::npos) << "on every call";
    }
    EXPECT_EQ(Missing::loads, 1) << "a missing library is not looked for again";
}
