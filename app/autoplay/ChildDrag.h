#pragma once
// A child's drag for the autoplay strategies: from an object to a screen point (or an object),
// lifting a little on the way, about two thirds of a second of moves.
#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenSpace.h"

namespace zubby::autoplay {

inline void childDrag(Context& ctx, engine::GameObject* from, engine::Vec2 to) {
    engine::Vec2 a = engine::ui::screenCenter(from);
    engine::Vec2 mid = engine::Vec2::lerp(a, to, 0.5f) + engine::Vec2(0, 80);
    ctx.finger.drag({engine::ScriptedInput::Target::of(from), engine::ScriptedInput::Target::screen(mid),
                     engine::ScriptedInput::Target::screen(to)},
                    40);
}

inline void childDrag(Context& ctx, engine::GameObject* from, engine::GameObject* to) {
    childDrag(ctx, from, engine::ui::screenCenter(to));
}

// Picks one entry of a non-empty list with the bot's own randomness.
template <class T>
T pickOne(Context& ctx, const std::vector<T>& from) {
    return from[size_t(ctx.random01() * double(from.size())) % from.size()];
}

}  // namespace zubby::autoplay
