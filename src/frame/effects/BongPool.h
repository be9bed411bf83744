#pragma once
// The pool of bubbles: like FxPool, but a new bubble is copied from a template picked at random.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "src/frame/effects/FxBong.h"
#include "src/frame/effects/PoolLists.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class BongPool : public PoolLists<FX::FxBong> {
public:
    std::vector<engine::TemplateRef> _obj;

    FX::FxBong* SpawnObj(engine::Vec3 position, engine::GameObject* parent);
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
