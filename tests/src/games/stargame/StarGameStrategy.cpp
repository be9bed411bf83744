// The star game's autoplay strategy: tap the star while it is there.
#include "StarGameManager.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"

namespace {

class StarGameStrategy : public zubby::autoplay::GameStrategy {
public:
    // Asks for the manager and star on every call, because the manager may not exist and the star
    // is hidden after the last turn. In both cases the bot only rests, and no tap is sent.
    void act(zubby::autoplay::Context& ctx) override {
        auto* game = stargame::StarGameManager::Instance();
        engine::GameObject* star = game ? game->Star() : nullptr;
        if (!star || !star->activeInHierarchy()) {
            ctx.rest(0.3);
            return;
        }
        ctx.finger.tap(engine::ScriptedInput::Target::of(star));
        ctx.restLikeAChild();
    }
    std::string describe() const override { return "waiting for the star"; }
};

}  // namespace

AUTOPLAY_STRATEGY("StarGame", StarGameStrategy);
