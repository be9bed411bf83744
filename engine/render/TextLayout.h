#pragma once
// Line layout of rich-text runs: words are kept whole and wrapped greedily at spaces to a width,
// explicit line breaks are honoured, and each piece knows its run (so its colour), line and x.
// The measuring is handed in, so the layout is the same whatever draws the glyphs.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/QuadGeometry.h"

namespace engine {

struct TextRunView {
    std::string_view text;
    RGBA8 color;
};

struct TextPiece {
    int run = 0;
    uint32_t begin = 0, length = 0;  // bytes in the run's text
    int x = 0, line = 0, width = 0;
};

struct TextLayout {
    std::vector<TextPiece> pieces;  // words only; spaces just advance x
    std::vector<int> lineWidths;
    int width = 0;
    int lineCount() const { return int(lineWidths.size()); }
    void clear() {
        pieces.clear();
        lineWidths.clear();
        width = 0;
    }
};

using MeasureText = std::function<int(std::string_view)>;

// maxWidth <= 0: no wrapping.
void layoutText(const std::vector<TextRunView>& runs, int maxWidth, const MeasureText& measure, TextLayout& out);

// Horizontal offset of a line within the block for alignment 0 (left), 0.5 (centre) or 1 (right).
inline int alignLine(const TextLayout& l, int line, float alignX) {
    return int(float(l.width - l.lineWidths[size_t(line)]) * alignX + 0.5f);
}

// The part of a quad that a block of content of the given size takes, aligned by fractions
// (0 left/bottom, 0.5 centre, 1 right/top). Content larger than the quad overflows it evenly
// by the same rule, as text does.
UnitRect alignedPart(float quadWidth, float quadHeight, float contentWidth, float contentHeight, float alignX,
                     float alignY);

// Rasterisation sizes are rounded up to a ladder (about 9% apart) so a size tween or a changed
// zoom does not make a new picture every frame; the picture is then drawn scaled to fit.
int sizeBucket(float pixels);

}  // namespace engine
