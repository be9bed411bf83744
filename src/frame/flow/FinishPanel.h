#pragma once
// Marks the finish menu; it has no fields and no behaviour.
#include "engine/core/Component.h"

namespace Game::Scripts::Manager::MENU {

class FinishPanel : public engine::Component {};

}  // namespace Game::Scripts::Manager::MENU
