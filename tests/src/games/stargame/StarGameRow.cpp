// The star game's row: the only place that tells the game it exists.
#include "src/games/GameTable.h"

GAME_TABLE_ROW({.key = "STARGAME",
                .arrangements = {{"StarGame", "StarGame"}},
                .next = "GAME1",
                .tile = 11,
                .tileArt = "art/ui/btn_play.svg"});
