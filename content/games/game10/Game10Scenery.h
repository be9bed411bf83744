#pragma once
// Written by tools/assetgen/make_game10.py with the pictures it places; edit the script, not this.
// Game10's scenery, each panel's pieces in drawing order, in pixels of the 1920x1080 screen the panel
// covers (y down from the top): a picture drawn at its own size, or a flat colour where art is null.
// "sky" is the still sky behind everything, "clouds" one screen of the sliding sky layer; "house" is
// each friend's house, with <colour> in a piece's art standing for the house's colour.
#include <span>
#include <string_view>

#include "content/kit/Kit.h"

namespace content::game10 {

using kit::ScenePiece;

inline constexpr ScenePiece kSchool[] = {
    {"art/game10/ground.svg", 0, 636, 1920, 444, 0x000000},
    {"art/game10/school.svg", 514, 84, 892, 562, 0x000000},
    {"art/game10/flag.svg", 1494, 224, 152, 422, 0x000000},
    {"art/game10/tree_100.svg", 153, 383, 174, 263, 0x000000},
    {"art/game10/tree_80.svg", 1689, 433, 142, 213, 0x000000},
};
inline constexpr ScenePiece kRoad[] = {
    {"art/game10/ground.svg", 0, 636, 1920, 444, 0x000000},
    {"art/game10/tree_100.svg", 113, 383, 174, 263, 0x000000},
    {"art/game10/tree_70.svg", 637, 458, 126, 188, 0x000000},
    {"art/game10/tree_90.svg", 1101, 408, 158, 238, 0x000000},
    {"art/game10/tree_75.svg", 1633, 446, 134, 200, 0x000000},
    {nullptr, 0, 595, 1920, 10, 0xE7A866},
    {nullptr, 0, 555, 1920, 10, 0xE7A866},
    {"art/game10/post.svg", 34, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 194, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 354, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 514, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 674, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 834, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 994, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 1154, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 1314, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 1474, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 1634, 524, 32, 122, 0x000000},
    {"art/game10/post.svg", 1794, 524, 32, 122, 0x000000},
};
inline constexpr ScenePiece kCandyShop[] = {
    {"art/game10/ground.svg", 0, 636, 1920, 444, 0x000000},
    {"art/game10/candy_shop.svg", 234, 74, 1452, 572, 0x000000},
};
inline constexpr ScenePiece kHouse[] = {
    {"art/game10/ground.svg", 0, 636, 1920, 444, 0x000000},
    {"art/game10/tree_90.svg", 121, 408, 158, 238, 0x000000},
    {"art/game10/house_<colour>.svg", 574, 74, 772, 572, 0x000000},
    {"art/game10/bench.svg", 154, 464, 232, 107, 0x000000},
    {"art/game10/crate.svg", 1494, 514, 272, 132, 0x000000},
    {"art/game10/tree_70.svg", 1737, 458, 126, 188, 0x000000},
};
inline constexpr ScenePiece kHouseZubby[] = {
    {"art/game10/ground.svg", 0, 636, 1920, 444, 0x000000},
    {"art/game10/gift_table.svg", 134, 528, 212, 118, 0x000000},
    {"art/game10/gift_table.svg", 384, 528, 212, 118, 0x000000},
    {"art/game10/gift_table.svg", 1324, 528, 212, 118, 0x000000},
    {"art/game10/gift_table.svg", 1574, 528, 212, 118, 0x000000},
    {"art/game10/house_zubby.svg", 594, 4, 732, 642, 0x000000},
};
inline constexpr ScenePiece kSky[] = {
    {nullptr, 0, 0, 1920, 1080, 0xC9EEFF},
    {"art/game10/sun.svg", 1684, 24, 132, 132, 0x000000},
};
inline constexpr ScenePiece kClouds[] = {
    {"art/game10/cloud.svg", 154, 100, 224, 96, 0x000000},  {"art/game10/cloud.svg", 694, 50, 224, 96, 0x000000},
    {"art/game10/cloud.svg", 1154, 160, 224, 96, 0x000000}, {"art/game10/cloud.svg", 1534, 70, 224, 96, 0x000000},
    {"art/game10/cloud.svg", 394, 300, 224, 96, 0x000000},  {"art/game10/cloud.svg", 1294, 360, 224, 96, 0x000000},
};

// In a piece's art: the panel's colour.
inline constexpr std::string_view kColour = "<colour>";

struct ScenePanel {
    std::string_view name;
    std::span<const ScenePiece> pieces;
};

inline constexpr ScenePanel kScenery[] = {
    {"school", kSchool},          {"road", kRoad}, {"candy_shop", kCandyShop}, {"house", kHouse},
    {"house_zubby", kHouseZubby}, {"sky", kSky},   {"clouds", kClouds},
};

}  // namespace content::game10
