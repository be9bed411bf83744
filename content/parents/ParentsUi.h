#pragma once
// Small builders shared by the parents' screens (gate, settings, what-we-send, good night).
#include <string>

#include "content/kit/Kit.h"
#include "engine/ui/Text.h"

namespace content::parents {

// Plum, the kit's outline colour, for text on the cream panels.
inline constexpr engine::Color kInk{0.24f, 0.17f, 0.31f, 1};

// A text label of the given box; it takes no pointer hits.
engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                    engine::Vec2 size, float fontSize, engine::Color color = kInk,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);

// A root canvas for a template, drawn over the game (and its adverts) at the given order.
engine::GameObject* overlayCanvas(engine::GameObject* staging, const std::string& name, int order);

}  // namespace content::parents

namespace content::parents {
// The parents' corner button (top-left, small and plain, long press), for the menu and the
// good-night screen.
engine::GameObject* parentsButton(engine::GameObject* canvas);
}  // namespace content::parents
