// Game2: drag the friend of the bus's colour onto the bus; now and then a friend of another colour.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game2/BusGame2Controller.h"
#include "src/games/game2/CharacterGame2Controller.h"
#include "src/games/game2/Game2Manager.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game2::BusGame2Controller;
using Game::Scripts::Gameplay::Game2::CharacterGame2Controller;
using Game::Scripts::Gameplay::Game2::Game2Manager;

// Sorts the waiting friends by the bus's colour on each call and drags one of them. Nothing is
// remembered between calls, so a friend that did not board is a candidate again.
class Game2Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game2Manager* game = Game2Manager::Instance();
        // A missing manager leaves bus null, and a missing bus leaves busCtl null, so the single
        // guard below covers the whole chain.
        engine::GameObject* bus = game ? game->Bus() : nullptr;
        BusGame2Controller* busCtl = bus ? bus->getComponent<BusGame2Controller>() : nullptr;
        // A drag starts only while the bus stands at the stop and no other drag is running;
        // otherwise the bus's place read below could be out of date before the finger arrives.
        if (!game || !busCtl || !game->BusStop() || game->BusMoving() || game->IsDrag()) {
            ctx.rest(0.3);
            return;
        }
        std::vector<engine::GameObject*> right, wrong;
        for (auto& ref : game->ActiveCharacter()) {
            engine::GameObject* g = ref.get();
            if (!g || !g->activeInHierarchy()) continue;
            auto* c = g->getComponent<CharacterGame2Controller>();
            // Friends already marked correct are skipped, so they are not dragged a second time.
            if (!c || c->CorrectItem()) continue;
            (c->CharacterColor() == busCtl->BusColor() ? right : wrong).push_back(g);
        }
        // About one draw in five is a mistake, and the draw is made only if a friend of another
        // colour is there.
        bool mistake = !wrong.empty() && ctx.wrongMoveNow(5);
        // Without a friend of the right colour the pick comes from the wrong ones, mistake or not.
        auto& from = (mistake || right.empty()) ? wrong : right;
        if (from.empty()) {
            ctx.rest(0.3);
            return;
        }
        engine::GameObject* friendObj = from[size_t(ctx.random01() * double(from.size())) % from.size()];
        // A child's drag: lift a little on the way, about two thirds of a second.
        engine::Vec2 a = engine::ui::screenCenter(friendObj), b = engine::ui::screenCenter(bus);
        // For a friend at (300, 200) and the bus at (900, 400) the halfway point is (600, 300),
        // raised to (600, 380).
        engine::Vec2 mid = engine::Vec2::lerp(a, b, 0.5f) + engine::Vec2(0, 80);
        ctx.finger.drag({engine::ScriptedInput::Target::of(friendObj), engine::ScriptedInput::Target::screen(mid),
                         engine::ScriptedInput::Target::of(bus)},
                        40);
        ctx.restLikeAChild();
    }

    // Friends left comes from the manager's own counter, apart from the number now waiting, so the
    // two may differ in the printed line.
    std::string describe() const override {
        Game2Manager* game = Game2Manager::Instance();
        if (!game) return "no Game2 manager";
        return "waiting friends " + std::to_string(game->ActiveCharacter().size()) + ", friends left " +
               std::to_string(game->CharactersLeft()) + ", bus at stop " + (game->BusStop() ? "yes" : "no") +
               ", bus moving " + (game->BusMoving() ? "yes" : "no");
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game2", Game2Strategy);

}  // namespace zubby::autoplay
