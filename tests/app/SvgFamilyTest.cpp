/*
 * Runs the svg_family.sh tool through bash on small family files and checks its exit status and
 * what it writes. A family file names a template, an output pattern and parameters, followed by
 * one row of values per picture. The list command prints the output names, and write fills the
 * template once per row into the output folder. Each test empties its scratch folder first, so
 * files of an earlier run cannot pass for new ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "support/ScratchPath.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening a file for writing does not create its folders, so they are made first.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The arguments go to the shell unquoted. That lets callers add redirections, but paths passed in
// must hold no spaces or characters special to the shell.
int Tool(const std::string& args) {
    std::string command =
        std::string("bash ") + BRAWLER_SOURCE_DIR + "/tools/svg_family.sh " + args;
    return WEXITSTATUS(std::system(command.c_str()));
}

}  // namespace

TEST(SvgFamily, WritesOneNumberedSvgPerLevelWithItsParameters) {
    fs::path dir = testing_support::ScratchPath("svg-family");
    fs::remove_all(dir);
    // The & in the first row's label has to come out as it is, although substitution tools such as
    // sed read it as the matched text. The pattern pads only the file name: level 1 gives
    // Bottle_01, while the picture itself says 1.
    Write(dir / "templates/Items/Bottle.svg",
          "<svg fill=\"{{glass}}\"><!--{{level}} {{label}}--></svg>");
    Write(dir / "bottle.family",
          "# bottles by level\n"
          "template Items/Bottle.svg\n"
          "output Items/Bottle/Bottle_%02d\n"
          "params level glass label\n"
          "\n"
          "1 #5fa8d3 A&B\n"
          "12 #7bd35f II\n");
    ASSERT_EQ(Tool("list " + (dir / "bottle.family").string() + " > " + (dir / "list").string()),
              0);
    EXPECT_EQ(Read(dir / "list"), "Items/Bottle/Bottle_01\nItems/Bottle/Bottle_12\n");
    ASSERT_EQ(Tool("write " + (dir / "bottle.family").string() + " " +
                   (dir / "templates").string() + " " + (dir / "out").string()),
              0);
    EXPECT_EQ(Read(dir / "out/Items/Bottle/Bottle_01.svg"),
              "<svg fill=\"#5fa8d3\"><!--1 A&B--></svg>");
    EXPECT_EQ(Read(dir / "out/Items/Bottle/Bottle_12.svg"),
              "<svg fill=\"#7bd35f\"><!--12 II--></svg>");
}

TEST(SvgFamily, RefusesARowWithTheWrongNumberOfValues) {
    fs::path dir = testing_support::ScratchPath("svg-family-bad");
    fs::remove_all(dir);
    Write(dir / "templates/T.svg", "<svg/>");
    // Two parameters are named but the row holds one value, so the tool must exit with 2.
    Write(dir / "bad.family", "template T.svg\noutput T_%d\nparams level colour\n3\n");
    EXPECT_EQ(Tool("write " + (dir / "bad.family").string() + " " + (dir / "templates").string() +
                   " " + (dir / "out").string() + " 2> /dev/null"),
              2);
}

TEST(SvgFamily, BorrowsAnotherFamilysRowsWithTheLevelsShifted) {
    fs::path dir = testing_support::ScratchPath("svg-family-rows");
    fs::remove_all(dir);
    Write(dir / "templates/Icon.svg", "<svg fill=\"{{glass}}\">{{level}}</svg>");
    // The template this family names is not created here, so borrowing its rows must not need it.
    Write(dir / "bottle.family",
          "template Items/Bottle.svg\noutput Items/Bottle_%02d\nparams level glass\n"
          "1 #111111\n2 #222222\n3 #333333\n");
    // The shift of -1 turns levels 1, 2 and 3 into 0, 1 and 2, and the expected list has no icon
    // for 0. Icon_1 therefore carries the colour of the bottle at level 2, #222222, but prints its
    // own level, 1.
    Write(dir / "icon.family",
          "# icons one below the bottles\ntemplate Icon.svg\n"
          "output Icons/Icon_%d\nrows bottle.family -1\n");
    ASSERT_EQ(Tool("list " + (dir / "icon.family").string() + " > " + (dir / "list").string()), 0);
    EXPECT_EQ(Read(dir / "list"), "Icons/Icon_1\nIcons/Icon_2\n");
    ASSERT_EQ(Tool("write " + (dir / "icon.family").string() + " " + (dir / "templates").string() +
                   " " + (dir / "out").string()),
              0);
    EXPECT_EQ(Read(dir / "out/Icons/Icon_1.svg"), "<svg fill=\"#222222\">1</svg>");
    EXPECT_EQ(Read(dir / "out/Icons/Icon_2.svg"), "<svg fill=\"#333333\">2</svg>");
}
