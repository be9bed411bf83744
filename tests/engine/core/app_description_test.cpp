// The engine takes the application's id, folders and sorting layers from the description the
// app hands it, and knows nothing of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/SortingLayers.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// The two roots overlap on purpose: Both.json sits in each with a different v, and Only
// second.json in the second alone, so the value read back tells which root answered.
TEST(AppDescriptionTest, LayersIdAndRootsComeFromTheDescription) {
    std::string base = testing_support::makeTempDir("app-description");
    std::string first = base + "/first", second = base + "/second";
    Files::writeTextAtomic(second + "/settings/Only second.json", R"({"v": 2})");
    Files::writeTextAtomic(first + "/settings/Both.json", R"({"v": 1})");
    Files::writeTextAtomic(second + "/settings/Both.json", R"({"v": 2})");

    RuntimeOptions o;
    o.dataDir = base + "/data";
    o.app.identifier = "org.example.sample";
    o.app.name = "Sample";
    o.app.sortingLayers = {"Back", "Middle", "Front"};
    o.app.defaultSortingLayer = "Middle";
    o.app.resourceRoots = {first, second};
    {
        Runtime rt(o);
        EXPECT_EQ(Application::identifier(), "org.example.sample");
        EXPECT_EQ(sortingLayerCount(), 3);
        // A layer's index is its place in the list: Back 0, Middle 1, Front 2. Names without a
        // match fall back to Middle's 1, and the index 7, past the end, falls back to Middle's
        // name.
        EXPECT_EQ(sortingLayerIndex("Front"), 2);
        EXPECT_EQ(sortingLayerIndex(""), 1) << "empty: the default layer";
        EXPECT_EQ(sortingLayerIndex("Popup"), 1) << "unknown: the default layer";
        EXPECT_EQ(sortingLayerName(7), "Middle");

        EXPECT_EQ(Resources::loadJson("Both")->value("v", 0), 1) << "the first root that has it wins";
        EXPECT_EQ(Resources::loadJson("Only second")->value("v", 0), 2);
        EXPECT_FALSE(Resources::loadJson("Nowhere"));
        EXPECT_EQ(Resources::settingsPath("Nowhere"), first + "/settings/Nowhere.json")
            << "a miss names the first root";
    }
    // resourceRoots still lists both folders here, so reading v as 2 shows that resourcesDir
    // replaces the list; were it merely added at the end, first would still win with 1.
    o.resourcesDir = second;  // the command line's --resources: the only root
    {
        Runtime rt(o);
        EXPECT_EQ(Resources::loadJson("Both")->value("v", 0), 2);
    }
    std::filesystem::remove_all(base);
}

TEST(AppDescriptionTest, TheDataFolderIsNamedByTheApplication) {
    std::string home = testing_support::makeTempDir("app-xdg");
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. The pointer itself
    // serves later just to tell a variable that was unset from one that was set but empty.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    RuntimeOptions o;
    o.app.dataFolderName = "sample-app";
    {
        // dataDir stays unset, so the path has to come from the variable and dataFolderName; the
        // variable must therefore be set before the runtime starts.
        Runtime rt(o);
        EXPECT_EQ(Application::persistentDataPath(), home + "/sample-app");
        EXPECT_TRUE(std::filesystem::is_directory(home + "/sample-app"));
    }
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(home);
}

}  // namespace
