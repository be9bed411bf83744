// Game1: tap two clothes of one kind and one colour; now and then a wrong second pick.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "src/games/game1/Game1Manager.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game1::Game1Manager;
using Game::Scripts::Gameplay::Game1::ItemGame1Controller;

// Holds no memory of its own picks. Whether the next tap is a first or second one is read from the
// game each time, so the bot stays in step when a tap is not counted.
class Game1Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game1Manager* game = Game1Manager::Instance();
        if (!game || !game->IsClick() || !game->IsBatchShown()) {
            ctx.rest(0.3);
            return;
        }
        std::vector<ItemGame1Controller*> items;
        // Items without a picture are left out because the picture is what gets tapped below.
        for (auto& ref : game->ActiveItem())
            if (engine::GameObject* g = ref.get(); g && g->activeInHierarchy())
                if (ItemGame1Controller* c = Game1Manager::Item(g); c && c->Picture()) items.push_back(c);
        if (items.empty()) {
            ctx.rest(0.3);
            return;
        }
        ItemGame1Controller* first = game->CountItemClick() == 1 ? game->SelectItem1() : nullptr;
        ItemGame1Controller* pick = nullptr;
        // With no first pick yet there is no wrong choice, so any item on screen will do.
        if (!first) {
            // The remainder keeps the index in range should the draw reach 1.0: with 8 items, 0.99
            // gives 7, while 1.0 would give 8 and wraps to 0.
            pick = items[size_t(ctx.random01() * double(items.size())) % items.size()];
        } else {
            std::vector<ItemGame1Controller*> right, wrong;
            for (auto* c : items) {
                // The first pick is left out so it is not tapped again as its own partner.
                if (c == first) continue;
                bool pair = c->ItemType() == first->ItemType() && c->ItemColor() == first->ItemColor();
                (pair ? right : wrong).push_back(c);
            }
            // Testing for wrong items first means no draw is spent when a mistake is impossible.
            bool mistake = !wrong.empty() && ctx.wrongMoveNow(6);
            // If no partner is on screen, a wrong item is tapped even without a planned mistake;
            // only when both lists are empty does the bot rest.
            auto& from = (mistake || right.empty()) ? wrong : right;
            if (from.empty()) {
                ctx.rest(0.3);
                return;
            }
            pick = from[size_t(ctx.random01() * double(from.size())) % from.size()];
        }
        ctx.finger.tap(engine::ScriptedInput::Target::of(pick->Picture()));
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game1Manager* game = Game1Manager::Instance();
        if (!game) return "no Game1 manager";
        return "items on screen " + std::to_string(game->ActiveItem().size()) + ", picks " +
               std::to_string(game->CountItemClick()) + ", taps accepted " + (game->IsClick() ? "yes" : "no") +
               ", batch shown " + (game->IsBatchShown() ? "yes" : "no") + ", pairs " +
               std::to_string(game->CountCorrect());
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game1", Game1Strategy);

}  // namespace zubby::autoplay
