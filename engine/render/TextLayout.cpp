/*
 * Places the words of text runs on lines, fits a block into a quad and rounds pixel sizes up to
 * fixed steps. layoutText gathers the fragments of a word until a space, a line break or the end
 * of the text, and flushWord then places them together.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

namespace engine {

namespace {

struct Fragment {
    int run;
    uint32_t begin, length;
};

}  // namespace

void layoutText(const std::vector<TextRunView>& runs, int maxWidth, const MeasureText& measure, TextLayout& out) {
    out.clear();
    const int space = measure(" ");
    int x = 0, line = 0;
    bool pendingSpace = false;
    int pendingSpaces = 0;
    // A word may span runs (a colour change inside it); it moves to the next line as a whole.
    std::vector<Fragment> word;
    std::vector<int> widths;
    auto finishLine = [&] {
        out.lineWidths.push_back(x);
        out.width = std::max(out.width, x);
        x = 0;
        ++line;
        pendingSpace = false;
        pendingSpaces = 0;
    };
    auto flushWord = [&] {
        if (word.empty()) return;
        int w = 0;
        for (int fw : widths) w += fw;
        int lead = pendingSpace ? pendingSpaces * space : 0;
        // With maxWidth 100, x 60, lead 5 and w 40 the word moves down and its leading spaces
        // vanish. The x > 0 test leaves a word wider than the limit on an empty line, where it
        // sticks out.
        if (maxWidth > 0 && x > 0 && x + lead + w > maxWidth) {
            finishLine();
            lead = 0;
        }
        x += lead;
        for (size_t i = 0; i < word.size(); ++i) {
            out.pieces.push_back({word[i].run, word[i].begin, word[i].length, x, line, widths[i]});
            x += widths[i];
        }
        word.clear();
        widths.clear();
        pendingSpace = false;
        pendingSpaces = 0;
    };
    for (int r = 0; r < int(runs.size()); ++r) {
        std::string_view t = runs[size_t(r)].text;
        size_t i = 0;
        while (i < t.size()) {
            char ch = t[i];
            if (ch == '\n') {
                flushWord();
                finishLine();
                ++i;
            } else if (ch == ' ') {
                flushWord();
                // Spaces are only counted until a word follows, so trailing ones never widen a
                // line.
                pendingSpace = true;
                ++pendingSpaces;
                ++i;
            } else {
                size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\n') ++j;
                word.push_back({r, uint32_t(i), uint32_t(j - i)});
                widths.push_back(measure(t.substr(i, j - i)));
                i = j;
            }
        }
    }
    flushWord();
    // Closes the last line too; empty text therefore has one line of width 0.
    finishLine();
}

UnitRect alignedPart(float qw, float qh, float cw, float ch, float ax, float ay) {
    UnitRect r;
    if (qw <= 0 || qh <= 0) return r;
    float fw = cw / qw, fh = ch / qh;
    // Content 150 wide centred in a quad of 100 gives fw 1.5 and s from -0.25 to 1.25.
    r.s0 = ax * (1 - fw);
    r.s1 = r.s0 + fw;
    r.t0 = ay * (1 - fh);
    r.t1 = r.t0 + fh;
    return r;
}

int sizeBucket(float px) {
    if (!(px > 1)) return 1;
    if (px <= 16) return int(std::ceil(px - 1e-3f));
    if (px >= 4096) return 4096;
    // Steps ceil(16 * 2^(k/8)); the smallest step that holds px, so a step is its own bucket.
    auto step = [](int k) { return int(std::ceil(16.0 * std::exp2(k / 8.0) - 1e-9)); };
    // Starts a step below the estimate and climbs: 24 starts at 21, passes 23 and ends at 25.
    int k = std::max(0, int(std::floor(8.0 * std::log2(px / 16.0))) - 1);
    while (step(k) < px) ++k;
    return std::min(4096, step(k));
}

}  // namespace engine
