#pragma once
// The game table: one row per mini-game, the single place that says what a level key plays, where
// the chain goes after it, where its tile sits in the game-select panel, which autoplay strategy
// plays it and which music it starts. GameManager (keys, chain), LevelManager (templates), the
// select panel, autoplay and the command line all read it; none of them lists the games itself.
//
// The product's rows are in GameTable.cpp. A game kept elsewhere (the tests' own game) adds its
// row from its own file with GAME_TABLE_ROW; rows are added only while statics are initialised,
// so a row found once stays where it is.
#include <cstddef>
#include <string>
#include <vector>

#include "src/games/LevelKey.h"

namespace Game::Scripts::Manager::All {

// What a game plays while it runs. Every game of the product starts a random gameplay tune.
enum class GameMusic { RandomGameplay, None };

// One way a game can be built: its template (copied under the LevelManager) and the autoplay
// strategy that plays it.
struct GameArrangement {
    std::string templateName;
    std::string strategy;
};

struct GameRow {
    static constexpr int kNoTile = -1;

    LevelKey key;
    // The first is played unless `choose` picks another (asked each time the gameplay scene opens).
    std::vector<GameArrangement> arrangements = {};
    size_t (*choose)() = nullptr;
    LevelKey next;       // the chain: what Next on its finish menu opens
    int tile = kNoTile;  // place in the game-select panel, ascending; kNoTile: no tile
    std::string tileArt = {};
    GameMusic music = GameMusic::RandomGameplay;

    const GameArrangement& Chosen() const;
};

class GameTable {
public:
    // Every row, in tile order (rows without a tile last, by key).
    static const std::vector<GameRow>& Rows();
    // The row of a game key, or null for a home key and anything else.
    static const GameRow* Find(const LevelKey& key);
    // The rows that have a tile, in the panel's order.
    static std::vector<const GameRow*> Tiles();
    // Adds a row; false (and an error line) for an empty or repeated key.
    static bool Add(GameRow row);
};

#define GAME_TABLE_CONCAT_INNER(a, b) a##b
#define GAME_TABLE_CONCAT(a, b) GAME_TABLE_CONCAT_INNER(a, b)
// Adds a row from the file that defines the game: GAME_TABLE_ROW({.key = "GAME11", ...});
#define GAME_TABLE_ROW(...)                                          \
    static const bool GAME_TABLE_CONCAT(game_table_row_, __LINE__) = \
        ::Game::Scripts::Manager::All::GameTable::Add(::Game::Scripts::Manager::All::GameRow __VA_ARGS__)

}  // namespace Game::Scripts::Manager::All
