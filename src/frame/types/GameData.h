#pragma once
// Placeholder record kept for the data namespace; it has no fields and no behaviour.
namespace Game::Scripts::Data {

class GameData {};

}  // namespace Game::Scripts::Data
