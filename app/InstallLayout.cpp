#include "app/InstallLayout.h"

#include <filesystem>
#include <system_error>

namespace zubby {

namespace fs = std::filesystem;

static bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string InstallLayout::icon() const {
    const char* appId = "zubby.pebbleton.kids.learning.games";
    std::error_code ec;
    // installed: share/icons next to share/zubby; build tree: the packaging source via assets/..
    for (fs::path p : {fs::path(root) / ".." / "icons" / "hicolor" / "256x256" / "apps" / (std::string(appId) + ".png"),
                       fs::path(root) / "assets" / ".." / "packaging" / "icons" / "zubby_256.png"}) {
        // The file system follows assets before applying "..", so when assets is a link the second
        // candidate is looked up beside the link's target.
        if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec).string();
    }
    return {};
}

std::string executablePath() {
    std::error_code ec;
    // This link is a Linux feature; where it cannot be read, the empty result makes
    // findInstallLayout return nullopt.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::optional<InstallLayout> findInstallLayout(const std::string& executable) {
#ifdef __EMSCRIPTEN__
    // The page's files sit at /zubby. A page built with the development settings is the build
    // tree's; a published page carries only the shipped settings and is laid out as installed.
    (void)executable;
    if (!isDir("/zubby/resources")) return std::nullopt;
    return InstallLayout{"/zubby", !isDir("/zubby/dev-resources")};
#endif
    if (executable.empty()) return std::nullopt;
    fs::path dir = fs::path(executable).parent_path();
    std::error_code ec;
    if (dir.filename() == "bin") {
        fs::path root = dir.parent_path() / "share" / "zubby";
        if (isDir(root / "resources")) return InstallLayout{fs::weakly_canonical(root, ec).string(), true};
    }
    fs::path beside = dir / "share" / "zubby";
    if (isDir(beside / "resources")) return InstallLayout{fs::absolute(beside, ec).lexically_normal().string(), false};
    return std::nullopt;
}

}  // namespace zubby
