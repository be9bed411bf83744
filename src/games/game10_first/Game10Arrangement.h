#pragma once
// Which arrangement of the train journey fills the GAME10 slot: the complete journey ("Game10",
// the default) or the first arrangement ("Game10 First"). Read from the settings asset
// "Game10 setting" ({"arrangement": "complete" | "first"}) each time the gameplay scene is built;
// a run may override it (the command line's --game10).
#include <optional>
#include <string>

namespace Game::Scripts::Gameplay::Game10 {

enum class Arrangement { Complete, First };

Arrangement ChosenArrangement();
void OverrideArrangement(std::optional<Arrangement> arrangement);
// "complete" or "first"; none for anything else.
std::optional<Arrangement> ParseArrangement(const std::string& text);
const char* TemplateFor(Arrangement arrangement);

}  // namespace Game::Scripts::Gameplay::Game10
