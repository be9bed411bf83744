#pragma once
// The shape each game colour carries as a second cue, so a child who cannot tell two colours
// apart can still match them. The art tools draw the same table (tools/assetgen/colour_cues.py):
// the clothes and buses have their cue printed on them, and code that tints or builds its own
// art lays the cue picture over it:
//
//   const kit::ColourCue& cue = kit::colourCue(ItemColor::Violet);     // Flower, "flower"
//   kit::image(bus, "Cue", cue.art, {120, 40}, {56, 56});              // art/cues/cue_violet.svg
//
// Cue pictures are 64x64, drawn in a darker shade of their colour (a lighter one for Black), no
// outline: meant to sit on something of that colour, small (36-64 px).
#include <array>
#include <string_view>

#include "src/frame/types/GameEnums.h"

namespace content::kit {

enum class CueShape { Star, Ring, Triangle, Heart, Square, Moon, Diamond, Flower, Cross, Hexagon };

struct ColourCue {
    Game::Scripts::Manager::All::ItemColor color;
    std::string_view fileColour;  // lower-case colour of the art files ("white" for Whilte)
    CueShape shape;
    std::string_view shapeName;  // as written in the cue picture's "<!-- cue: NAME -->" line
    std::string_view art;        // the cue picture, relative to assets/
};

namespace cues_detail {
using C = Game::Scripts::Manager::All::ItemColor;
}

// In ItemColor order, so kColourCues[int(color)] is that colour's cue.
inline constexpr std::array<ColourCue, 10> kColourCues{{
    {cues_detail::C::Red, "red", CueShape::Star, "star", "art/cues/cue_red.svg"},
    {cues_detail::C::Blue, "blue", CueShape::Ring, "ring", "art/cues/cue_blue.svg"},
    {cues_detail::C::Yellow, "yellow", CueShape::Triangle, "triangle", "art/cues/cue_yellow.svg"},
    {cues_detail::C::Pink, "pink", CueShape::Heart, "heart", "art/cues/cue_pink.svg"},
    {cues_detail::C::Green, "green", CueShape::Square, "square", "art/cues/cue_green.svg"},
    {cues_detail::C::Whilte, "white", CueShape::Moon, "moon", "art/cues/cue_white.svg"},
    {cues_detail::C::Orange, "orange", CueShape::Diamond, "diamond", "art/cues/cue_orange.svg"},
    {cues_detail::C::Violet, "violet", CueShape::Flower, "flower", "art/cues/cue_violet.svg"},
    {cues_detail::C::Black, "black", CueShape::Cross, "cross", "art/cues/cue_black.svg"},
    {cues_detail::C::Brown, "brown", CueShape::Hexagon, "hexagon", "art/cues/cue_brown.svg"},
}};

// The cue of a colour; an out-of-range value gets Red's rather than reading past the table.
constexpr const ColourCue& colourCue(Game::Scripts::Manager::All::ItemColor color) {
    const auto i = static_cast<int>(color);
    return kColourCues[i >= 0 && i < static_cast<int>(kColourCues.size()) ? i : 0];
}

static_assert(
    [] {
        for (size_t i = 0; i < kColourCues.size(); ++i)
            if (static_cast<size_t>(kColourCues[i].color) != i) return false;
        return true;
    }(),
    "kColourCues must list the colours in ItemColor order");

}  // namespace content::kit
