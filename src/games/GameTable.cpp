/*
 * Builds the game table on first use and keeps it sorted by Before, so Rows and Tiles need no
 * sorting of their own. Storage owns the rows; Find and Tiles hand out pointers into it, and Add
 * inserts at the sorted place. An insertion can move rows, so those pointers hold only once the
 * last row has been added.
 */
#include "src/games/GameTable.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "src/games/game10_first/Game10Arrangement.h"

namespace Game::Scripts::Manager::All {

namespace {

namespace Game10 = Game::Scripts::Gameplay::Game10;

// A game of one arrangement whose template and strategy share its name, with its tile picture
// "art/ui/btn_<name in lower case>.svg".
GameRow Simple(LevelKey key, const std::string& name, LevelKey next, int tile) {
    // Only the picture's path is lowered: "Game10" keeps its case as template and strategy but
    // gives "art/ui/btn_game10.svg".
    std::string art = name;
    for (char& c : art) c = char(std::tolower(static_cast<unsigned char>(c)));
    return {.key = key,
            .arrangements = {{name, name}},
            .next = next,
            .tile = tile,
            .tileArt = "art/ui/btn_" + art + ".svg"};
}

// The result is an index into game10.arrangements in ProductRows, so 0 and 1 must follow the order
// of that list.
size_t ChosenGame10() { return Game10::ChosenArrangement() == Game10::Arrangement::First ? 1 : 0; }

// The product's games. The chain runs 1, 2, 3, 5, 7, 8, 9, 10 and round to 1; games 4 and 6 lead
// into it but nothing leads to them. GAME10 plays the complete journey unless the setting (or
// --game10) asks for the first arrangement.
std::vector<GameRow> ProductRows() {
    GameRow game10 = Simple("GAME10", "Game10", "GAME1", 10);
    game10.arrangements = {{Game10::TemplateFor(Game10::Arrangement::Complete), "Game10"},
                           {Game10::TemplateFor(Game10::Arrangement::First), "Game10First"}};
    game10.choose = ChosenGame10;
    return {
        Simple("GAME1", "Game1", "GAME2", 1),  Simple("GAME2", "Game2", "GAME3", 2),
        Simple("GAME3", "Game3", "GAME5", 3),  Simple("GAME4", "Game4", "GAME5", 4),
        Simple("GAME5", "Game5", "GAME7", 5),  Simple("GAME6", "Game6", "GAME7", 6),
        Simple("GAME7", "Game7", "GAME8", 7),  Simple("GAME8", "Game8", "GAME9", 8),
        Simple("GAME9", "Game9", "GAME10", 9), game10,
    };
}

bool Before(const GameRow& a, const GameRow& b) {
    // Rows with a tile are separated out first because kNoTile is -1 and would otherwise sort
    // ahead of tile 1.
    bool aTile = a.tile != GameRow::kNoTile, bTile = b.tile != GameRow::kNoTile;
    if (aTile != bTile) return aTile;
    if (a.tile != b.tile) return a.tile < b.tile;
    return a.key < b.key;
}

std::vector<GameRow>& Storage() {
    // A local static is built at the first call, so an Add run by another file's static
    // initialiser finds the product's rows whatever order the files are initialised in.
    static std::vector<GameRow> rows = [] {
        std::vector<GameRow> r = ProductRows();
        std::stable_sort(r.begin(), r.end(), Before);
        return r;
    }();
    return rows;
}

}  // namespace

const GameArrangement& GameRow::Chosen() const {
    size_t i = choose ? choose() : 0;
    // An index past the end falls back to the first arrangement; an empty list would make at()
    // throw, which is why Add refuses such a row.
    return arrangements.at(i < arrangements.size() ? i : 0);
}

const std::vector<GameRow>& GameTable::Rows() { return Storage(); }

const GameRow* GameTable::Find(const LevelKey& key) {
    if (key.empty()) return nullptr;
    for (const GameRow& r : Storage())
        if (r.key == key) return &r;
    return nullptr;
}

std::vector<const GameRow*> GameTable::Tiles() {
    std::vector<const GameRow*> tiles;
    for (const GameRow& r : Storage())
        if (r.tile != GameRow::kNoTile) tiles.push_back(&r);
    return tiles;
}

bool GameTable::Add(GameRow row) {
    if (row.key.empty() || row.arrangements.empty() || Find(row.key)) {
        engine::Log::error("GameTable: a row for \"" + row.key.str() + "\" is empty or already there");
        return false;
    }
    auto& rows = Storage();
    // Among rows that compare equal the new one goes last. std::move is only a cast here, so
    // upper_bound still reads the full row whichever argument is evaluated first.
    rows.insert(std::upper_bound(rows.begin(), rows.end(), row, Before), std::move(row));
    return true;
}

}  // namespace Game::Scripts::Manager::All
