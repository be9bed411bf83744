#pragma once
// Where the game's packaged files are: share/zubby/ next to the bin/ folder holding the
// executable (installed), or share/zubby/ beside the executable (the build tree, where it is
// made of links into the source tree). Found from the executable, never from the working folder.
#include <optional>
#include <string>

namespace zubby {

struct InstallLayout {
    std::string root;        // .../share/zubby
    bool installed = false;  // found through ../share/zubby of a bin/ folder
    std::string resources() const { return root + "/resources"; }
    // Development settings laid over resources() in the build tree; never installed.
    std::string devResources() const { return root + "/dev-resources"; }
    std::string assets() const { return root + "/assets"; }
    std::string content() const { return root + "/content"; }
    std::string icon() const;  // the window icon, empty when none is installed
};

// The running executable's own path (empty when the system cannot tell).
std::string executablePath();
// nullopt when neither layout holds a resources/ folder.
std::optional<InstallLayout> findInstallLayout(const std::string& executable);

}  // namespace zubby
