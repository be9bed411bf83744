#pragma once
// Tweens of drawn things: colour and alpha of canvas graphics (images, raw images, texts) and of
// world renderers (sprites, skeletal figures), canvas-group alpha, image fill amount and text
// reveal. Same rules as Tweens.h: the end value is fixed now, the start value read at the start.
#include <string>

#include "engine/tween/Tweens.h"

namespace engine {
class Graphic;
class Renderer;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace engine::tween {

TweenRef fadeTo(Graphic* g, float alpha, float duration);  // keeps red, green and blue
TweenRef colorTo(Graphic* g, Color end, float duration);
TweenRef fadeTo(Renderer* r, float alpha, float duration);
TweenRef colorTo(Renderer* r, Color end, float duration);
TweenRef fadeTo(CanvasGroup* group, float alpha, float duration);
TweenRef fillTo(Image* image, float amount, float duration);

// Reveals `text` one character at a time, linearly: when the tween starts the label is given the
// whole text with nothing visible, then visibleCharacters grows (rich-text tags are not counted,
// so a tag never shows half-typed) until all of it shows (-1). No scrambling.
TweenRef textReveal(Text* label, std::string text, float duration);
// Characters of a text without its rich-text tags (what a reveal counts).
int visibleLength(const std::string& text);

}  // namespace engine::tween
