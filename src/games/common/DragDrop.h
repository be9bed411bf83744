#pragma once
// The drag-and-drop convention every mini-game follows on the engine's pointer events:
//   begin drag  the item stops blocking hits (so the drop reaches the target under the finger),
//               gets a drag sparkle and is drawn on top;
//   drag        the item's centre follows the finger (its z kept);
//   drop        the target reads the item from the event, judges it, and on a match sets the
//               item's correct flag and takes it over (each game's own target code);
//   end drag    effects are cleared; an item no target took blocks hits again and jumps home.
// Games add their own state tests and sounds around these steps.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::Scripts::Common::DragDrop {

// Hits off, drag sparkle on the item, item last among its siblings.
void BeginDrag(engine::GameObject* item, engine::CanvasGroup* group);
// Puts the item's x and y at the world point under the screen point, keeping its z.
void FollowPointer(engine::Transform& item, engine::Vec2 screenPosition);
// Moves the item's anchored position by a pointer movement in screen pixels, divided by the
// canvas's scale factor (the drag of the games whose items keep their grab point).
void MoveByPointerDelta(engine::GameObject* item, engine::Vec2 screenDelta, const engine::Canvas* canvas);
// Clears the game's effects (sparkles, lights).
void EndDrag();
// Hits back on and a jump (power 1, one jump, ease Linear) to home's world position; done runs at
// the end of the jump.
void SendHome(engine::GameObject* item, engine::CanvasGroup* group, engine::GameObject* home, float duration,
              std::function<void()> done = {});

}  // namespace Game::Scripts::Common::DragDrop
