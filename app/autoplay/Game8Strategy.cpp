// Game8: drag each asked-for toy onto the box that shows it; now and then onto another box.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ChildDrag.h"
#include "engine/core/GameObject.h"
#include "src/games/game8/Game8ManagerV2.h"
#include "src/games/game8/ItemGame8Controller.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game8::Game8ManagerV2;
using Game::Scripts::Gameplay::Game8::ItemGame8Controller;

// Each act makes one drag at most: it gathers the boxes and toys in play, picks a toy, sorts the
// boxes by whether they ask for that toy's picture, and drops it on one. When anything needed is
// missing it rests 0.3 and returns, so the next call starts afresh from the manager's lists.
class Game8Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game8ManagerV2* game = Game8ManagerV2::Instance();
        if (!game || !game->TurnReady()) {
            ctx.rest(0.3);
            return;
        }
        // A box counts only above 0.99 of full scale, so one at 0.5 is passed over until it has
        // grown.
        std::vector<engine::GameObject*> boxes;
        for (auto& b : game->ActiveGiftBox())
            if (b && b->activeInHierarchy() && b->transform().localScale().x > 0.99f) boxes.push_back(b.get());
        std::vector<engine::GameObject*> toys;
        for (auto& t : game->ActiveItem())
            if (auto* c = t ? t->getComponent<ItemGame8Controller>() : nullptr;
                c && !c->CorrectItem() && t->activeInHierarchy())
                toys.push_back(t.get());
        if (boxes.empty() || toys.empty()) {
            ctx.rest(0.3);
            return;
        }
        // Every toy kept above has its controller, so the lookup below needs no null check.
        engine::GameObject* toy = pickOne(ctx, toys);
        auto* c = toy->getComponent<ItemGame8Controller>();
        engine::GameObject* right = nullptr;
        std::vector<engine::GameObject*> wrong;
        // If two boxes ask for the same picture, the later one becomes the target and the earlier
        // joins neither list, so it can't be hit as a mistake.
        for (auto* b : boxes) {
            if (Game8ManagerV2::AskedBy(b) == c->QuestionImage())
                right = b;
            else
                wrong.push_back(b);
        }
        if (!right) {
            ctx.rest(0.3);
            return;
        }
        // With no other box to miss onto, wrongMoveNow isn't called at all.
        engine::GameObject* to = (!wrong.empty() && ctx.wrongMoveNow(6)) ? pickOne(ctx, wrong) : right;
        childDrag(ctx, toy, to);
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game8ManagerV2* game = Game8ManagerV2::Instance();
        if (!game) return "no Game8 manager";
        return "asked toys left " + std::to_string(game->ActiveItem().size()) + ", toys left " +
               std::to_string(game->ItemsLeft()) + ", turn ready " + (game->TurnReady() ? "yes" : "no");
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game8", Game8Strategy);

}  // namespace zubby::autoplay
