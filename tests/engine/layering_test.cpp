// The engine's layering, read from the source tree: core is the bottom and includes only itself;
// nothing in the engine includes the game (src/, content/, app/) or names it; SDL is included only
// by the SDL backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SourceFile {
    std::string path;  // relative to the source root
    std::string text;
};

std::vector<SourceFile> engineFiles() {
    const fs::path root = ZUBBY_SOURCE_DIR;
    std::vector<SourceFile> out;
    for (const auto& e : fs::recursive_directory_iterator(root / "engine")) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({fs::relative(e.path(), root).generic_string(), text.str()});
    }
    return out;
}

std::vector<std::string> includes(const std::string& text) {
    static const std::regex line(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_search(l, m, line)) out.push_back(m[1]);
    }
    return out;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(EngineLayering, CoreIncludesOnlyCoreAndNothingIncludesTheGameOrSdlOutsideItsBackend) {
    const std::vector<SourceFile> files = engineFiles();
    ASSERT_GT(files.size(), 50u) << "the engine's sources were not found under " << ZUBBY_SOURCE_DIR;
    for (const SourceFile& f : files) {
        const bool core = startsWith(f.path, "engine/core/");
        const bool sdl = startsWith(f.path, "engine/backend/sdl/");
        for (const std::string& inc : includes(f.text)) {
            EXPECT_TRUE(!core || !startsWith(inc, "engine/") || startsWith(inc, "engine/core/"))
                << f.path << ": " << inc;
            for (const char* game : {"src/", "content/", "app/"})
                EXPECT_FALSE(startsWith(inc, game)) << f.path << ": " << inc;
            EXPECT_TRUE(sdl || !startsWith(inc, "SDL")) << f.path << ": " << inc;
        }
    }
}

TEST(EngineLayering, NoEngineFileNamesTheGame) {
    static const std::regex name("zubby", std::regex::icase);
    for (const SourceFile& f : engineFiles()) EXPECT_FALSE(std::regex_search(f.text, name)) << f.path;
}

}  // namespace
