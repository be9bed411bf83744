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

}  // namespace zubby::autoplay
