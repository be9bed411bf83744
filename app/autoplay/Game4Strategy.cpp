// Game4: drag the item the bubble shows onto the car; now and then another item, which comes back.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game4/Game4Manager.h"
#include "src/games/game4/ItemGame4Controller.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game4::Game4Manager;
using Game::Scripts::Gameplay::Game4::ItemGame4Controller;

// Compares each item's sprite with the one the game wants, on each call, so the choice follows the
// bubble when it changes. No state is kept between moves.
class Game4Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game4Manager* game = Game4Manager::Instance();
        engine::GameObject* car = game ? game->Car() : nullptr;
        // The car is needed as the drop point and the question as the measure of right and wrong,
        // so without either the bot waits.
        if (!game || !car || !game->QuestionReady()) {
            ctx.rest(0.3);
            return;
        }
        std::vector<engine::GameObject*> right, wrong;
        // An item needs both its controller, for its state and home, and its image, for the
        // comparison. One without a home position skips the distance test and counts as at rest.
        for (auto& ref : game->ActiveItem()) {
            engine::GameObject* g = ref.get();
            auto* c = g ? g->getComponent<ItemGame4Controller>() : nullptr;
            auto* img = g ? g->getComponent<engine::Image>() : nullptr;
            if (!c || !img || c->CorrectItem() || !g->activeInHierarchy()) continue;
            // An item still on its way home is left alone until it is back.
            if (c->DefaultPos() &&
                engine::Vec3::distance(g->transform().position(), c->DefaultPos()->transform().position()) > 0.05f)
                continue;
            (img->sprite() == game->WantedSprite() ? right : wrong).push_back(g);
        }
        // About one move in six is a mistake, drawn only when there is a wrong item to take.
        bool mistake = !wrong.empty() && ctx.wrongMoveNow(6);
        // If the wanted item is not available, for instance because it is still on its way home, a
        // wrong one may be dragged even without a planned mistake.
        auto& from = (mistake || right.empty()) ? wrong : right;
        if (from.empty()) {
            ctx.rest(0.3);
            return;
        }
        engine::GameObject* item = from[size_t(ctx.random01() * double(from.size())) % from.size()];
        engine::Vec2 a = engine::ui::screenCenter(item), b = engine::ui::screenCenter(car);
        // The bend is shifted sideways as well as up: between (400, 200) and (1200, 600) the
        // middle (800, 400) becomes (860, 440).
        engine::Vec2 mid = engine::Vec2::lerp(a, b, 0.5f) + engine::Vec2(60, 40);
        ctx.finger.drag({engine::ScriptedInput::Target::of(item), engine::ScriptedInput::Target::screen(mid),
                         engine::ScriptedInput::Target::screen(b)},
                        40);
        ctx.restLikeAChild();
    }

    // Bench, packed and remaining counts together show whether the game waits for an item or for
    // its next question.
    std::string describe() const override {
        Game4Manager* game = Game4Manager::Instance();
        if (!game) return "no Game4 manager";
        return "items on the bench " + std::to_string(game->ActiveItem().size()) + ", packed for this car " +
               std::to_string(game->CountItem()) + ", items left " + std::to_string(game->ItemsLeft()) +
               ", bubble asks " + (game->QuestionReady() ? "yes" : "no");
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game4", Game4Strategy);

}  // namespace zubby::autoplay
