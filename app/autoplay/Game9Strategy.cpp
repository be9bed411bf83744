// Game9: drag each gift on the path onto a child of its colour who has none yet; now and then onto
// another child.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ChildDrag.h"
#include "engine/core/GameObject.h"
#include "src/games/game9/CharacterGame9Controller.h"
#include "src/games/game9/Game9Manager.h"
#include "src/games/game9/GiftGame9.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game9::CharacterGame9Controller;
using Game::Scripts::Gameplay::Game9::Game9Manager;
using Game::Scripts::Gameplay::Game9::GiftGame9;

// Each act drags one resting gift to one child, reading both lists anew from the manager and
// keeping nothing between calls. The gift is picked first, because its colour decides which
// children are right and which are wrong. Any empty stage ends the act with a rest of 0.3.
class Game9Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game9Manager* game = Game9Manager::Instance();
        if (!game) {
            ctx.rest(0.3);
            return;
        }
        std::vector<engine::GameObject*> gifts;
        for (auto& g : game->GiftActive()) {
            auto* c = g ? g->getComponent<GiftGame9>() : nullptr;
            // The DefaultPos test must come before the distance check, which dereferences it.
            if (!c || c->CorrectItem() || !g->activeInHierarchy() || !c->DefaultPos()) continue;
            // Lying still at its place (not flying back from a wrong drop).
            if (engine::Vec3::distance(g->transform().position(), c->DefaultPos()->transform().position()) > 0.05f)
                continue;
            gifts.push_back(g.get());
        }
        if (gifts.empty()) {
            ctx.rest(0.3);
            return;
        }
        engine::GameObject* gift = pickOne(ctx, gifts);
        auto* gc = gift->getComponent<GiftGame9>();
        // A child of the gift's colour who already has a gift lands in the wrong list, so a
        // deliberate mistake may go there too. Children below 0.99 scale join neither list.
        std::vector<engine::GameObject*> right, wrong;
        for (auto& ch : game->CharacterActive()) {
            auto* c = ch ? ch->getComponent<CharacterGame9Controller>() : nullptr;
            if (!c || !ch->activeInHierarchy() || ch->transform().localScale().x < 0.99f) continue;
            (c->ItemColor() == gc->ItemColor() && !c->HaveGift() ? right : wrong).push_back(ch.get());
        }
        // Without a right child nothing is dragged, even if wrong ones are waiting: a mistake is
        // made only when a correct move was possible.
        if (right.empty()) {
            ctx.rest(0.3);
            return;
        }
        bool mistake = !wrong.empty() && ctx.wrongMoveNow(6);
        childDrag(ctx, gift, pickOne(ctx, mistake ? wrong : right));
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game9Manager* game = Game9Manager::Instance();
        if (!game) return "no Game9 manager";
        // These are the sizes of the manager's whole lists, including gifts and children that act
        // would skip.
        return "children " + std::to_string(game->CharacterActive().size()) + ", gifts " +
               std::to_string(game->GiftActive().size()) + ", children left " + std::to_string(game->CharactersLeft());
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game9", Game9Strategy);

}  // namespace zubby::autoplay
