#include "engine/core/Resources.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace engine {

std::string Resources::settingsPath(const std::string& name) {
    return Application::resourcePath("settings/" + name + ".json");
}

std::optional<nlohmann::json> Resources::loadJson(const std::string& name) {
    std::string path = settingsPath(name), error;
    auto text = Files::readText(path, &error);
    if (!text) {
        // A missing asset is the caller's to report; one that is there but unreadable is ours.
        if (std::error_code ec; std::filesystem::exists(path, ec))
            Log::error("Settings asset '" + name + "': " + error);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        Log::error("Settings asset '" + name + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
