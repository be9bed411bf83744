// Game10: at each stop drag what the stop wants (a friend, candy or gift) onto its car, house or
// silhouette; now and then onto a car of another colour instead.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ChildDrag.h"
#include "engine/core/GameObject.h"
#include "src/games/game10/Game10ManagerV2.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game10V2::Game10ManagerV2;

class Game10Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game10ManagerV2* game = Game10ManagerV2::Instance();
        engine::GameObject* actor = nullptr;
        engine::GameObject* target = nullptr;
        if (!game || !game->NextMove(actor, target) || actor->transform().localScale().x < 0.29f) {
            ctx.rest(0.3);
            return;
        }
        if (ctx.wrongMoveNow(7)) {
            std::vector<engine::GameObject*> others;
            for (auto& car : game->_toaTau)
                if (car && car.get() != target) others.push_back(car.get());
            if (!others.empty()) target = pickOne(ctx, others);
        }
        childDrag(ctx, actor, target);
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game10ManagerV2* game = Game10ManagerV2::Instance();
        if (!game) return "no Game10 manager";
        engine::GameObject* panel = game->CenterPanel();
        return "phase " + std::to_string(int(game->State())) + ", stop " + (panel ? panel->name() : "-") +
               ", next house id " + std::to_string(game->_currentHouseId) + ", moving " +
               (game->Moving() ? "yes" : "no");
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game10", Game10Strategy);

}  // namespace zubby::autoplay
