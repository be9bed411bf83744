#pragma once
// What the autoplay player reads of the game frame: the level key, whether Play can be pressed,
// and whether a finish menu is up.
#include <string>

namespace engine {
class GameObject;
}

namespace zubby::autoplay {

std::string currentLevelKey();
// The Play button when the menu accepts a press, else nullptr.
engine::GameObject* playButtonReady();
// The finish menu's Next button when the finish menu is shown, else nullptr.
engine::GameObject* nextButtonShown();
// The finish menu's Replay button when the finish menu is shown, else nullptr.
engine::GameObject* replayButtonShown();

}  // namespace zubby::autoplay

namespace zubby::autoplay {

// Whether the gameplay scene holds a mini-game for this level key.
bool levelHasGame(const std::string& level);
// The in-game button that opens the game-select panel, when the panel can be opened now.
engine::GameObject* selectMenuButtonReady();
// The game-select panel's button for a level key, when the panel is open.
engine::GameObject* gameSelectButton(const std::string& level);

}  // namespace zubby::autoplay
