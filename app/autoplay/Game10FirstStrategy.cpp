// Game10's first arrangement: load each friend, candy or gift into the car of its colour, and at
// each house take its own friend or candy off the train; now and then a car of another colour.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game10_first/CandyController.h"
#include "src/games/game10_first/CharacterGame10Controller.h"
#include "src/games/game10_first/Game10Manager.h"
#include "src/games/game10_first/GiftForZBController.h"
#include "src/games/game10_first/HouseGame10Controller.h"
#include "src/games/game10_first/TrainGame10Controller.h"

namespace zubby::autoplay {

namespace {

namespace g10 = Game::Scripts::Gameplay::Game10;
using TrainState = Game::Scripts::Manager::All::TrainState;

// Shown, at rest (not dragged, not on its way anywhere) and not yet delivered.
bool ready(engine::GameObject* g, g10::Game10Actor* a) {
    // The scale test turns away an actor that is still shrunk, for example at 0.5 of its size.
    if (!g || !a || !g->activeInHierarchy() || a->Dragging() || g->transform().localScale().x < 0.99f) return false;
    // Home is read anew on each call, so after a change of home the actor counts as ready only
    // once it has come within 0.05 of the new place. An actor without a home is not ready.
    engine::GameObject* home = a->DefaultPos();
    return home && engine::Vec3::distance(g->transform().position(), home->transform().position()) < 0.05f;
}

// Keeps no state between calls: each act reads the manager again and ends in one drag or a short
// rest, so a move that did not work is simply tried again later.
class Game10FirstStrategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        g10::Game10Manager* game = g10::Game10Manager::Instance();
        if (!game || game->Moving() || game->State() == TrainState::None) {
            ctx.rest(0.3);
            return;
        }
        // The last branch serves the remaining states too: whatever is neither Character nor Candy
        // works on the gift list.
        const auto& list = game->State() == TrainState::Character ? game->ActiveCharacter()
                           : game->State() == TrainState::Candy   ? game->CandyActive()
                                                                  : game->GiftActive();
        engine::GameObject* house = game->StopHouse();
        auto* houseCtl = house ? house->getComponent<g10::HouseGame10Controller>() : nullptr;
        // A house stop means unloading, except in GiftForZB, where the loading branch is used even
        // if a stop house is set.
        bool unload = houseCtl && game->State() != TrainState::GiftForZB;
        // The first actor that is ready and has somewhere to go is moved, so list order decides.
        // One move per call, hence the return inside the loop.
        for (auto& ref : list) {
            engine::GameObject* g = ref.get();
            auto* a = g ? g->getComponent<g10::Game10Actor>() : nullptr;
            if (!ready(g, a)) continue;
            engine::GameObject* to = nullptr;
            if (unload) {
                // Unloading needs an actor that is already on the train and has the house's
                // colour; no wrong move is tried here.
                if (!a->Loaded() || a->ItemColor() != houseCtl->ItemColor()) continue;
                to = house;
            } else {
                if (a->Loaded()) continue;
                // The wrong-move draw is made for each candidate reached, about one in seven,
                // before it is known whether a car of another colour exists.
                to = carFor(game, a->ItemColor(), ctx.wrongMoveNow(7));
            }
            if (!to) continue;
            engine::Vec2 from = engine::ui::screenCenter(g), at = engine::ui::screenCenter(to);
            // The path bends 70 above the halfway point: from (400, 300) to (800, 500) the middle
            // is (600, 400), raised to (600, 470).
            engine::Vec2 mid = engine::Vec2::lerp(from, at, 0.5f) + engine::Vec2(0, 70);
            ctx.finger.drag({engine::ScriptedInput::Target::screen(from), engine::ScriptedInput::Target::screen(mid),
                             engine::ScriptedInput::Target::screen(at)},
                            40);
            ctx.restLikeAChild();
            return;
        }
        // Nothing could be moved, so look again shortly instead of scanning on each frame.
        ctx.rest(0.3);
    }

    std::string describe() const override {
        g10::Game10Manager* game = g10::Game10Manager::Instance();
        if (!game) return "no Game10 (first arrangement) manager";
        return "state " + std::to_string(int(game->State())) + ", moving " + (game->Moving() ? "yes" : "no") +
               ", at a house " + (game->StopHouse() ? "yes" : "no") + ", gifts out " +
               std::to_string(game->GiftActive().size());
    }

private:
    // Later cars overwrite earlier ones: with cars coloured A, B, C and colour B wanted, right is
    // the B car and other the C car. A wrong move falls back to the right car if there is no
    // other; without a wrong move a missing right car gives null, and the caller skips that actor.
    static engine::GameObject* carFor(g10::Game10Manager* game, Game::Scripts::Manager::All::ItemColor colour,
                                      bool wrong) {
        engine::GameObject* right = nullptr;
        engine::GameObject* other = nullptr;
        for (auto& ref : game->TrainCars()) {
            auto* car = ref ? ref->getComponent<g10::TrainGame10Controller>() : nullptr;
            if (!car) continue;
            (car->ItemColor() == colour ? right : other) = ref.get();
        }
        return wrong && other ? other : right;
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game10First", Game10FirstStrategy);

}  // namespace zubby::autoplay
