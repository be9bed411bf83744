#pragma once
// Packaged resources by name: settings assets (JSON under resources/settings/, read into plain
// records that have a from_json) and object templates (engine::TemplateRef).
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"

namespace JRB::Common {

class LoadSource {
public:
    // An authored sprite list; in JSON, an array of asset paths ("art/ui/star.svg"). Paths that do
    // not load are logged by the loader and left out.
    struct SpriteArr {
        std::vector<std::shared_ptr<engine::Sprite>> spriteArr;
        friend void from_json(const nlohmann::json& j, SpriteArr& s) {
            const nlohmann::json& list = j.is_object() && j.contains("spriteArr") ? j["spriteArr"] : j;
            if (!list.is_array()) return;
            for (auto& item : list)
                if (item.is_string())
                    if (auto sp = engine::Sprite::load(item.get<std::string>())) s.spriteArr.push_back(std::move(sp));
        }
    };

    // None when there is no such resource (callers log their own message).
    template <class T>
    static std::optional<T> LoadObject(const std::string& path) {
        if constexpr (std::is_same_v<T, engine::TemplateRef>) {
            if (!engine::Runtime::current().templates().has(path)) return std::nullopt;
            return engine::TemplateRef{path};
        } else {
            return engine::Resources::loadSettings<T>(path);
        }
    }
    // The settings asset, or T's defaults after logging `missing` as an error.
    template <class T>
    static T LoadObjectOr(const std::string& path, const std::string& missing) {
        if (auto loaded = LoadObject<T>(path)) return *std::move(loaded);
        engine::Log::error(missing);
        return T{};
    }
};

}  // namespace JRB::Common
