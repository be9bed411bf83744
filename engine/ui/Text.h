#pragma once
// A text label. Rich text: <color=#RRGGBB[AA]> ... </color> (and a few colour names) split the text
// into runs; other tags pass through as text. visibleCharacters limits how many characters are
// shown (-1: all), counted without tags, so a reveal never shows half a tag.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextRun {
    std::string text;  // UTF-8
    Color color;       // the run's colour (the text's colour outside colour tags)
    bool tinted = false;
};

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t);

    float fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    bool outline = false;
    Color outlineColor = Color::black();
    bool shadow = false;
    bool richText = true;
    float lineSpacing = 1;
    int visibleCharacters = -1;

    void setColor(Color c) override;
    // Runs of the whole text with colours resolved; tags removed when richText is on.
    const std::vector<TextRun>& runs() const;
    // Characters (UTF-8 code points) without tags.
    int characterCount() const;
    // The text without tags, cut to visibleCharacters.
    std::string visibleText() const;
    // Runs cut to visibleCharacters; fills out (cleared first) so callers can reuse the vector.
    void visibleRuns(std::vector<TextRun>& out) const;

    // Parses rich text into runs (exposed for tests and for other text users).
    static void parseRichText(const std::string& text, Color base, std::vector<TextRun>& out);
    static int utf8Length(const std::string& s);

private:
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable bool runsDirty_ = true;
};

}  // namespace engine
