#pragma once
// The pool of bubbles: like FxPool, but a new bubble is copied from a template picked at random.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "src/frame/FxBong.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class BongPool {
public:
    std::vector<engine::TemplateRef> _obj;
    std::vector<engine::Ref<FX::FxBong>> _activeObj;
    std::vector<engine::Ref<FX::FxBong>> _inActiveObj;

    FX::FxBong* SpawnObj(engine::Vec3 position, engine::GameObject* parent);
    void ReleaseObj(FX::FxBong* obj);
    void ReleaseAll();
};

}  // namespace Game::Scripts::Manager::GAMEPLAY
