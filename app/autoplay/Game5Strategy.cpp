// Game5: tap the egg shown in the bubble (now and then another one), then crack it with two taps.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "src/games/game5/Game5Manager.h"
#include "src/games/game5/ItemGame5Controller.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game5::CountClick;
using Game::Scripts::Gameplay::Game5::Game5Manager;
using Game::Scripts::Gameplay::Game5::ItemGame5Controller;

// Works in two stages set by the game's tap count: at One it chooses an egg, later it keeps
// tapping the wanted egg whenever that is ready.
class Game5Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game5Manager* game = Game5Manager::Instance();
        ItemGame5Controller* wanted = game ? game->QuestionEggs() : nullptr;
        // TrungFull of the wanted egg is checked here because both stages below use it as the tap
        // target.
        if (!game || !game->IsClick() || !wanted || !wanted->TrungFull()) {
            ctx.rest(0.3);
            return;
        }
        engine::GameObject* target = nullptr;
        // The pause of one second plus a random part comes once per newly wanted egg. The egg is
        // noted before resting, so the next call goes on to the tap instead of pausing again.
        if (game->GetCountClick() == CountClick::One && wanted != lookedAt_) {
            // A child first looks at the bubble, then searches the eggs.
            lookedAt_ = wanted;
            ctx.rest(1.0 + ctx.random01());
            return;
        }
        if (game->GetCountClick() == CountClick::One) {
            std::vector<engine::GameObject*> wrong;
            // Only eggs that are active and have a TrungFull can serve as a mistake; the wanted
            // egg is left out.
            for (auto& g : game->ActiveEggs())
                if (auto* e = g ? g->getComponent<ItemGame5Controller>() : nullptr;
                    e && e != wanted && e->TrungFull() && g->activeInHierarchy())
                    wrong.push_back(e->TrungFull()->gameObject());
            // Mistakes, about one in five, happen only at this first tap; the later taps stay on
            // the wanted egg.
            bool mistake = !wrong.empty() && ctx.wrongMoveNow(5);
            target = mistake ? wrong[size_t(ctx.random01() * double(wrong.size())) % wrong.size()]
                             : wanted->TrungFull()->gameObject();
        } else if (game->EggReady()) {
            target = wanted->TrungFull()->gameObject();
        }
        // Reached without a target when the tap count is past One and the egg is not ready yet.
        if (!target) {
            ctx.rest(0.3);
            return;
        }
        ctx.finger.tap(engine::ScriptedInput::Target::of(target));
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game5Manager* game = Game5Manager::Instance();
        if (!game) return "no Game5 manager";
        return "eggs hanging " + std::to_string(game->ActiveEggs().size()) + ", tap " +
               std::to_string(int(game->GetCountClick())) + ", taps accepted " + (game->IsClick() ? "yes" : "no") +
               ", egg ready " + (game->EggReady() ? "yes" : "no") + ", toys " + std::to_string(game->CountToy());
    }

private:
    // Used only for comparing addresses, never dereferenced. If the same egg is wanted twice
    // running, the second time has no looking pause.
    const ItemGame5Controller* lookedAt_ = nullptr;
};

}  // namespace

AUTOPLAY_STRATEGY("Game5", Game5Strategy);

}  // namespace zubby::autoplay
