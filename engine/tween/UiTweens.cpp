/*
 * Each property that can be tweened is described by a KindOps table: a value count, a function
 * that reads the current value into floats and one that writes floats back. The public functions
 * return an empty TweenRef when present() turns the target down, and otherwise pair the target
 * with its table and an end value. Text reveal differs: its end value, the character count, is
 * known only once the read step has given the label its text, so that step fills b_ itself.
 */
#include "engine/tween/UiTweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/KindSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Text.h"

namespace engine::tween {

namespace {

// The cast is unchecked, so a table may only be paired with the target type its functions name;
// the overloads below keep that pairing.
template <class T>
T& as(Tween& t) {
    return *static_cast<T*>(t.target_);
}

// Lays out start and end colours alike; get4 must read them back in the same r, g, b, a order.
void put4(Color c, float* o) {
    o[0] = c.r;
    o[1] = c.g;
    o[2] = c.b;
    o[3] = c.a;
}
Color get4(const float* v) { return {v[0], v[1], v[2], v[3]}; }

// setColor is virtual (a text re-tints its runs), so alpha goes through it too.
const KindOps kGraphicColor{4, [](Tween& t, float* o) { put4(as<Graphic>(t).color(), o); },
                            [](Tween& t, const float* v) { as<Graphic>(t).setColor(get4(v)); }};
const KindOps kGraphicAlpha{1, [](Tween& t, float* o) { o[0] = as<Graphic>(t).color().a; },
                            [](Tween& t, const float* v) {
                                // The colour is read afresh at each write, so red, green and blue
                                // set by other code while the fade runs are kept.
                                Color c = as<Graphic>(t).color();
                                c.a = v[0];
                                as<Graphic>(t).setColor(c);
                            }};
const KindOps kRendererColor{4, [](Tween& t, float* o) { put4(as<Renderer>(t).color(), o); },
                             [](Tween& t, const float* v) { as<Renderer>(t).setColor(get4(v)); }};
const KindOps kRendererAlpha{1, [](Tween& t, float* o) { o[0] = as<Renderer>(t).color().a; },
                             [](Tween& t, const float* v) {
                                 Color c = as<Renderer>(t).color();
                                 c.a = v[0];
                                 as<Renderer>(t).setColor(c);
                             }};
// setAlpha clamps to 0..1, so an eased value that overshoots to 1.1 is stored as 1.
const KindOps kGroupAlpha{1, [](Tween& t, float* o) { o[0] = as<CanvasGroup>(t).alpha(); },
                          [](Tween& t, const float* v) { as<CanvasGroup>(t).setAlpha(v[0]); }};
const KindOps kFill{1, [](Tween& t, float* o) { o[0] = as<Image>(t).fillAmount(); },
                    [](Tween& t, const float* v) { as<Image>(t).setFillAmount(v[0]); }};

// Text reveal: text_ holds the full text; a_[0] = 0 and b_[0] = its visible length.
const KindOps kTextReveal{1,
                          [](Tween& t, float* o) {
                              Text& label = as<Text>(t);
                              // The text must be set before it is counted below, as that count
                              // scales each later step.
                              label.setText(t.text_);
                              label.visibleCharacters = 0;
                              o[0] = 0;
                              t.b_[0] = float(label.characterCount());
                          },
                          nullptr, nullptr,
                          [](Tween& t, float eased, float, float) {
                              // A hair over the product so 0.3 of ten letters is three, not two.
                              int shown = int(std::floor(eased * t.b_[0] + 1e-4f));
                              // With 7 characters, an eased value of 0.5 gives 3.5 and shows 3. A
                              // negative eased value shows none, and from 1 upwards the count
                              // gives way to -1.
                              as<Text>(t).visibleCharacters = eased >= 1 ? -1 : std::max(0, shown);
                          }};

using detail::make;
using detail::present;

}  // namespace

TweenRef fadeTo(Graphic* g, float alpha, float duration) {
    if (!present(g, "fadeTo")) return {};
    return make(kGraphicAlpha, g, duration, &alpha);
}

TweenRef colorTo(Graphic* g, Color end, float duration) {
    if (!present(g, "colorTo")) return {};
    float e[4];
    put4(end, e);
    return make(kGraphicColor, g, duration, e);
}

TweenRef fadeTo(Renderer* r, float alpha, float duration) {
    if (!present(r, "fadeTo")) return {};
    return make(kRendererAlpha, r, duration, &alpha);
}

TweenRef colorTo(Renderer* r, Color end, float duration) {
    if (!present(r, "colorTo")) return {};
    float e[4];
    put4(end, e);
    return make(kRendererColor, r, duration, e);
}

TweenRef fadeTo(CanvasGroup* group, float alpha, float duration) {
    if (!present(group, "fadeTo")) return {};
    return make(kGroupAlpha, group, duration, &alpha);
}

TweenRef fillTo(Image* image, float amount, float duration) {
    if (!present(image, "fillTo")) return {};
    return make(kFill, image, duration, &amount);
}

TweenRef textReveal(Text* label, std::string text, float duration) {
    if (!present(label, "textReveal")) return {};
    // No end value is passed here: the text only has to be stored before the tween starts, when
    // its length becomes the end value.
    Tween* t = TweenEngine::current().make(&kTextReveal, label, duration);
    t->text_ = std::move(text);
    return t->setEase(Ease::Linear);
}

int visibleLength(const std::string& text) {
    // The count is taken over the parsed runs; white is just the base colour handed to the parser
    // and does not enter the sum.
    std::vector<TextRun> runs;
    Text::parseRichText(text, Color::white(), runs);
    int n = 0;
    for (const auto& r : runs) n += Text::utf8Length(r.text);
    return n;
}

}  // namespace engine::tween
