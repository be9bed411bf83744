#pragma once
// Packaged resources by name: settings assets (JSON under resources/settings/, read into plain
// records that have a from_json) and object templates (engine::TemplateRef).
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace JRB::Common {

class LoadSource {
public:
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
};

}  // namespace JRB::Common
