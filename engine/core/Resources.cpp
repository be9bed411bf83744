#include "engine/core/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace engine {

std::string Resources::settingsPath(const std::string& name) {
    return Application::resourcePath("settings/" + name + ".json");
}

std::optional<nlohmann::json> Resources::loadJson(const std::string& name) {
    auto text = Files::readText(settingsPath(name));
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        Log::error("Settings asset '" + name + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
