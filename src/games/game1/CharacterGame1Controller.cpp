/*
 * Finds the figure and its animation switch once at creation, then changes the figure's skin on
 * request. With no figure, both references stay empty and a costume change does nothing.
 */
#include "src/games/game1/CharacterGame1Controller.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Scripts::Gameplay::Game1 {

void CharacterGame1Controller::onCreate() {
    engine::GameObject* figure = gameObject()->child(0);
    _character = figure;
    if (!figure) {
        engine::Log::error("CharacterGame1Controller: '" + gameObject()->name() + "' has no figure child");
        return;
    }
    _animControl = figure->getComponent<Game::Scripts::Anim::AnimControl>();
}

void CharacterGame1Controller::PutOnCostume(const std::string& skin) {
    engine::GameObject* figure = _character.get();
    auto* graphic = figure ? figure->getComponent<engine::SkeletonPlayer>() : nullptr;
    if (!graphic || !graphic->valid()) return;
    graphic->skeleton().setSkin(skin);
    // The slots take their attachments from the skin just set, so this follows setSkin, and
    // refresh comes last to show both.
    graphic->skeleton().setSlotsToSetupPose();
    graphic->refresh();
}

}  // namespace Game::Scripts::Gameplay::Game1
