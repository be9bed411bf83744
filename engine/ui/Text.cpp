/*
 * Splits a label's text into coloured runs and cuts them to the visible character count. setText()
 * and setColor() only mark the cached runs stale; runs() rebuilds them on the next read. Counting
 * and cutting both start from runs(), so they see the text after its handled tags are gone. The
 * cut itself is worked out on each call and not cached.
 */
#include "engine/ui/Text.h"

#include <cstring>

namespace engine {

namespace {

// The match is exact and case-sensitive; out is left alone when the name is not found.
bool namedColor(const std::string& name, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {{"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                                   {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
                                   {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
                                   {"orange", {1, 0.65f, 0, 1}}, {"lime", {0, 1, 0, 1}},
                                   {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}}};
    for (auto& n : kNames)
        if (name == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

// UTF-8 continuation bytes have the form 10xxxxxx. Counting the other bytes counts code points:
// the two bytes C3 A9 are one character, as only A9 matches.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

int Text::utf8Length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

void Text::parseRichText(const std::string& text, Color base, std::vector<TextRun>& out) {
    out.clear();
    // Open colours, innermost last, so that a closing tag brings back the colour around it.
    std::vector<Color> stack;
    auto current = [&] { return stack.empty() ? base : stack.back(); };
    auto append = [&](const char* p, size_t n) {
        if (n == 0) return;
        bool tinted = !stack.empty();
        // Neighbouring pieces of equal colour join into one run, but only if both are tinted or
        // both are not, since the flag belongs to the whole run.
        if (!out.empty() && out.back().tinted == tinted && out.back().color == current()) {
            out.back().text.append(p, n);
            return;
        }
        out.push_back(TextRun{std::string(p, n), current(), tinted});
    };
    // plain marks the start of text not yet put into a run; i scans ahead of it.
    size_t i = 0, plain = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = false;
                if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    // The length check keeps a single quote character from counting as both the
                    // opening and the closing one.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    Color c;
                    if ((value.size() && value[0] == '#' && Color::fromHex(value.c_str(), c)) || namedColor(value, c)) {
                        c.a *= base.a;  // the text's own alpha fades tinted runs too
                        // The pending text must go out before the push, because append() uses the
                        // colour on top of the stack. In a<color=red>b</color>c this yields a in
                        // the base colour, b in red and c in the base colour again.
                        append(text.data() + plain, i - plain);
                        stack.push_back(c);
                        handled = true;
                    }
                } else if (tag == "/color" && !stack.empty()) {
                    append(text.data() + plain, i - plain);
                    stack.pop_back();
                    handled = true;
                }
                if (handled) {
                    i = close + 1;
                    plain = i;
                    continue;
                }
            }
        }
        // A tag that was not handled stays in the pending text, and the scan moves on by one
        // character, so a valid tag later in the text is still found.
        ++i;
    }
    append(text.data() + plain, text.size() - plain);
}

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    runsDirty_ = true;
}

void Text::setColor(Color c) {
    Graphic::setColor(c);
    // The runs hold resolved colours, and tinted ones include the base alpha, so a colour change
    // also requires a rebuild.
    runsDirty_ = true;
}

const std::vector<TextRun>& Text::runs() const {
    if (runsDirty_) {
        if (richText) {
            parseRichText(text_, color_, runs_);
        } else {
            runs_.clear();
            if (!text_.empty()) runs_.push_back(TextRun{text_, color_, false});
        }
        runsDirty_ = false;
    }
    return runs_;
}

int Text::characterCount() const {
    int n = 0;
    for (auto& r : runs()) n += utf8Length(r.text);
    return n;
}

void Text::visibleRuns(std::vector<TextRun>& out) const {
    out.clear();
    // -1 stands for no limit; otherwise left counts the characters still to show across the runs.
    int left = visibleCharacters < 0 ? -1 : visibleCharacters;
    for (auto& r : runs()) {
        if (left == 0) break;
        if (left < 0) {
            out.push_back(r);
            continue;
        }
        size_t cut = 0;
        int count = 0;
        while (cut < r.text.size()) {
            if (!isContinuation(static_cast<unsigned char>(r.text[cut]))) {
                // Stops at the first byte of the character after the limit, so the last one shown
                // keeps all its bytes.
                if (count == left) break;
                ++count;
            }
            ++cut;
        }
        out.push_back(TextRun{r.text.substr(0, cut), r.color, r.tinted});
        // With a limit of 5, a first run of 3 characters leaves 2 for the next.
        left -= count;
    }
}

std::string Text::visibleText() const {
    std::vector<TextRun> v;
    visibleRuns(v);
    std::string s;
    for (auto& r : v) s += r.text;
    return s;
}

}  // namespace engine
