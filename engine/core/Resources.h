#pragma once
// Packaged resources looked up by name: settings assets are JSON files under
// <resources>/settings/<name>.json, read into plain records; templates come from the registry.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

class Resources {
public:
    static std::string settingsPath(const std::string& name);
    // None when missing or unreadable (a malformed file also logs an error).
    static std::optional<nlohmann::json> loadJson(const std::string& name);

    // T needs from_json; members missing from the file keep their defaults when T's from_json
    // uses value()/contains(). None when missing or not convertible (logged).
    template <class T>
    static std::optional<T> loadSettings(const std::string& name) {
        auto j = loadJson(name);
        if (!j) return std::nullopt;
        try {
            T value{};
            from_json(*j, value);
            return value;
        } catch (const std::exception& e) {
            Log::error("Settings asset '" + name + "' does not fit its record: " + e.what());
            return std::nullopt;
        }
    }
};

}  // namespace engine
