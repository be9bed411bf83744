// Where the game looks for its packaged files, for the layouts it meets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/InstallLayout.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder that lives as long as one case. The process id in its name keeps test programs
// running at the same time apart, and removal in the destructor gives the next case an empty tree.
struct TempTree {
    fs::path root = fs::temp_directory_path() / ("zubby_layout_" + std::to_string(::getpid()));
    TempTree() { fs::create_directories(root); }
    ~TempTree() { fs::remove_all(root); }
    void dir(const std::string& rel) { fs::create_directories(root / rel); }
    std::string path(const std::string& rel) const { return (root / rel).string(); }
};

TEST(InstallLayoutTest, FindsTheInstalledTreeTheBuildTreeOrNothing) {
    struct Case {
        const char* what;
        const char* makeDir;  // a folder to create, empty for none
        const char* executable;
        bool found, installed;
        const char* root;
    };
    // The executable itself is never created, and in the installed case not even its usr/bin
    // folder, so the search has to work from the path alone.
    const Case cases[] = {
        {"installed", "usr/share/zubby/resources", "usr/bin/zubby", true, true, "usr/share/zubby"},
        {"build tree", "build/share/zubby/resources", "build/zubby", true, false, "build/share/zubby"},
        {"bin without share", "opt/bin", "opt/bin/zubby", false, false, ""},
        {"share without resources", "x/share/zubby/assets", "x/zubby", false, false, ""},
    };
    for (const Case& c : cases) {
        TempTree t;
        t.dir(c.makeDir);
        auto layout = zubby::findInstallLayout(t.path(c.executable));
        ASSERT_EQ(layout.has_value(), c.found) << c.what;
        // The cases that expect nothing end here, so their empty root is never compared.
        if (!layout) continue;
        EXPECT_EQ(layout->installed, c.installed) << c.what;
        // The expected path is resolved first, since the temporary folder may itself be reached
        // through a symbolic link.
        EXPECT_EQ(fs::path(layout->root), fs::weakly_canonical(t.root / c.root)) << c.what;
        EXPECT_EQ(layout->resources(), layout->root + "/resources");
    }
    EXPECT_FALSE(zubby::findInstallLayout("").has_value());
}

TEST(InstallLayoutTest, TheRunningTestFindsItsBuildTree) {
    // the test binaries live in build/tests/, the game's links in build/share/zubby
    EXPECT_FALSE(zubby::executablePath().empty());
    auto layout = zubby::findInstallLayout(std::string(ZUBBY_BINARY_DIR) + "/zubby");
    ASSERT_TRUE(layout.has_value());
    EXPECT_FALSE(layout->installed);
    // The check follows links, so a link whose target is gone fails as well.
    EXPECT_TRUE(fs::is_regular_file(layout->content() + "/audio/sounds.json"));
    EXPECT_FALSE(layout->icon().empty());
}

}  // namespace
