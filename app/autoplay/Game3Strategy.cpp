// Game3: drag each wished toy onto the friend who wants it; now and then a toy to the wrong friend.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game3/CharacterGame3Controller.h"
#include "src/games/game3/Game3Manager.h"
#include "src/games/game3/ItemGame3Controller.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game3::Game3Manager;

// Chooses among toy and friend pairs instead of toys alone, because whether a toy is right depends
// on who receives it. The pairs are rebuilt on each call from what the game shows.
class Game3Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game3Manager* game = Game3Manager::Instance();
        if (!game || !game->WishesShown()) {
            ctx.rest(0.3);
            return;
        }
        struct Pair {
            engine::GameObject* toy;
            engine::GameObject* who;
        };
        // Each toy not yet given is paired with each friend on screen. With 2 toys and 3 friends
        // that makes 6 pairs; if each toy is wished for by one friend, 2 are right and 4 wrong.
        std::vector<Pair> right, wrong;
        for (auto& t : game->ActiveItem()) {
            auto* toy = Game3Manager::Toy(t.get());
            if (!toy || toy->CorrectItem() || !t->activeInHierarchy()) continue;
            for (auto& f : game->ActiveCharacter()) {
                auto* who = Game3Manager::Friend(f.get());
                if (!who || !f->activeInHierarchy()) continue;
                (who->Wish() == toy->ImgB().get() ? right : wrong).push_back({t.get(), f.get()});
            }
        }
        // The draw, about one in six, is made only when a wrong pair exists.
        bool mistake = !wrong.empty() && ctx.wrongMoveNow(6);
        // When no wish matches a toy on screen, a wrong pair is played even without a planned
        // mistake.
        auto& from = (mistake || right.empty()) ? wrong : right;
        if (from.empty()) {
            ctx.rest(0.3);
            return;
        }
        // The draw is over pairs, so a toy that appears in more pairs of the chosen list is picked
        // more often.
        Pair p = from[size_t(ctx.random01() * double(from.size())) % from.size()];
        // Onto the middle of the friend (its feet are at its position).
        engine::Vec2 a = engine::ui::screenCenter(p.toy);
        // The drop point is 180 above the friend's projected position: (900, 300) becomes (900,
        // 480).
        engine::Vec2 b = engine::ui::worldToScreen(p.who->transform().position()) + engine::Vec2(0, 180);
        // From a toy at (300, 200) to that point the middle is (600, 340), raised to (600, 400).
        engine::Vec2 mid = engine::Vec2::lerp(a, b, 0.5f) + engine::Vec2(0, 60);
        ctx.finger.drag({engine::ScriptedInput::Target::of(p.toy), engine::ScriptedInput::Target::screen(mid),
                         engine::ScriptedInput::Target::screen(b)},
                        40);
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game3Manager* game = Game3Manager::Instance();
        if (!game) return "no Game3 manager";
        // Given toys can still be in the active list, so they are counted apart to show how many
        // of the listed ones are done.
        int given = 0;
        for (auto& t : game->ActiveItem())
            if (auto* toy = Game3Manager::Toy(t.get()); toy && toy->CorrectItem()) ++given;
        return "friends " + std::to_string(game->ActiveCharacter().size()) + ", wished toys " +
               std::to_string(game->ActiveItem().size()) + " (" + std::to_string(given) + " given), wishes shown " +
               (game->WishesShown() ? "yes" : "no") + ", toys left " + std::to_string(game->ToysLeft());
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game3", Game3Strategy);

}  // namespace zubby::autoplay
