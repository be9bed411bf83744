// Game7: tap the box, then drag each object from the column onto its silhouette; now and then onto
// another silhouette.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game7/Game7Manager.h"
#include "src/games/game7/ItemGame7Controller.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game7::Game7Manager;
using Game::Scripts::Gameplay::Game7::ItemGame7Controller;

// Follows the game's own phases, box first and then dragging, by asking the manager on each call,
// so it needs no phase of its own.
class Game7Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game7Manager* game = Game7Manager::Instance();
        if (!game) {
            ctx.rest(0.3);
            return;
        }
        // The box is tried before the drag check, so while it can be tapped no object is dragged.
        if (game->ClickBox() && game->FullBox()) {
            ctx.finger.tap(engine::ScriptedInput::Target::of(game->FullBox()));
            ctx.restLikeAChild();
            return;
        }
        if (!game->CanDrag()) {
            ctx.rest(0.3);
            return;
        }
        // Objects standing still at their place in the column.
        std::vector<engine::GameObject*> ready;
        for (auto& g : game->ActiveItem()) {
            auto* c = g ? g->getComponent<ItemGame7Controller>() : nullptr;
            // Objects without a silhouette are dropped here, which is why ShadowFor can be used
            // below without another null test.
            if (!c || c->CorrectItem() || !g->activeInHierarchy() || !game->ShadowFor(g.get())) continue;
            // Anything more than 0.05 from its column place is still moving or being held
            // elsewhere, and a drag aimed at it now could miss.
            if (engine::Vec3::distance(g->transform().position(), c->DefaultPos()) > 0.05f) continue;
            // The size is measured against the object's own full scale: with ScaleFloat at 0.6 it
            // has to reach 0.57, so one that is still growing waits.
            if (g->transform().localScale().x < c->ScaleFloat() * 0.95f) continue;
            ready.push_back(g.get());
        }
        if (ready.empty()) {
            ctx.rest(0.3);
            return;
        }
        engine::GameObject* item = ready[size_t(ctx.random01() * double(ready.size())) % ready.size()];
        engine::GameObject* to = game->ShadowFor(item);
        // The draw is made before looking for other silhouettes. If none is active, the object
        // goes to its own one after all.
        if (ctx.wrongMoveNow(6)) {
            std::vector<engine::GameObject*> others;
            for (auto& s : game->ListShadow())
                if (s && s->activeSelf() && s.get() != to) others.push_back(s.get());
            if (!others.empty()) to = others[size_t(ctx.random01() * double(others.size())) % others.size()];
        }
        engine::Vec2 a = engine::ui::screenCenter(item), b = engine::ui::screenCenter(to);
        // From (200, 500) to (1000, 300) the middle is (600, 400), raised to (600, 460).
        engine::Vec2 mid = engine::Vec2::lerp(a, b, 0.5f) + engine::Vec2(0, 60);
        ctx.finger.drag({engine::ScriptedInput::Target::of(item), engine::ScriptedInput::Target::screen(mid),
                         engine::ScriptedInput::Target::screen(b)},
                        40);
        ctx.restLikeAChild();
    }

    // Box and drag flags come first because they tell which of the two phases the game is stuck
    // in; the counts show what is still to be placed.
    std::string describe() const override {
        Game7Manager* game = Game7Manager::Instance();
        if (!game) return "no Game7 manager";
        return std::string("box tappable ") + (game->ClickBox() ? "yes" : "no") + ", drag allowed " +
               (game->CanDrag() ? "yes" : "no") + ", in the column " + std::to_string(game->ActiveItem().size()) +
               ", in the box " + std::to_string(game->ItemsInBox());
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game7", Game7Strategy);

}  // namespace zubby::autoplay
