/*
 * Settles the arrangement in a fixed order: the override if there is one, then the settings asset,
 * then the complete journey. The result names the template through TemplateFor.
 */
#include "src/games/game10_first/Game10Arrangement.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Game::Scripts::Gameplay::Game10 {

namespace {
std::optional<Arrangement> g_override;
}

std::optional<Arrangement> ParseArrangement(const std::string& text) {
    if (text == "complete") return Arrangement::Complete;
    if (text == "first") return Arrangement::First;
    return std::nullopt;
}

void OverrideArrangement(std::optional<Arrangement> arrangement) { g_override = arrangement; }

Arrangement ChosenArrangement() {
    if (g_override) return *g_override;
    auto j = engine::Resources::loadJson("Game10 setting");
    // A missing asset or key means the default without a warning; one is logged only for a value
    // that is present but unusable.
    if (!j || !j->is_object() || !j->contains("arrangement")) return Arrangement::Complete;
    const auto& v = (*j)["arrangement"];
    // A value that is not a string counts as unknown, like a misspelt one.
    std::optional<Arrangement> a = v.is_string() ? ParseArrangement(v.get<std::string>()) : std::nullopt;
    if (!a) {
        engine::Log::warning("Game10 setting: unknown arrangement " + v.dump() + "; the complete journey is used");
        return Arrangement::Complete;
    }
    return *a;
}

const char* TemplateFor(Arrangement arrangement) {
    return arrangement == Arrangement::First ? "Game10 First" : "Game10";
}

}  // namespace Game::Scripts::Gameplay::Game10
