// Game6: pull the item whose silhouette the bubble shows off its belt and drop it on the character;
// now and then another item, which jumps back. Items are taken only while wholly on screen.
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenSpace.h"
#include "src/games/game6/Game6Manager.h"
#include "src/games/game6/ItemGame6Controller.h"

namespace zubby::autoplay {

namespace {

using Game::Scripts::Gameplay::Game6::Game6Manager;
using Game::Scripts::Gameplay::Game6::ItemGame6Controller;

// The belts' visible part in screen pixels (1920 wide): x -940 .. 420 from the centre, with an
// item's half width kept off each end.
bool onScreen(engine::Vec2 p) { return p.x > 960 - 940 + 110 && p.x < 960 + 420 - 110; }

class Game6Strategy : public GameStrategy {
public:
    void act(Context& ctx) override {
        Game6Manager* game = Game6Manager::Instance();
        engine::GameObject* who = game ? game->CurrentCharacter() : nullptr;
        ItemGame6Controller* wanted = game ? game->CorrectItem() : nullptr;
        if (!game || !who || !wanted || !game->BubbleReady()) {
            ctx.rest(0.3);
            return;
        }
        std::vector<ItemGame6Controller*> wrong;
        for (auto& ref : game->ActiveItem())
            if (ItemGame6Controller* i = ref.get(); i && i != wanted && !i->AfterDrag() && !i->CorrectItem() &&
                                                    onScreen(engine::ui::screenCenter(i->gameObject())))
                wrong.push_back(i);
        ItemGame6Controller* pick = wanted;
        if (!wrong.empty() && ctx.wrongMoveNow(7))
            pick = wrong[size_t(ctx.random01() * double(wrong.size())) % wrong.size()];
        engine::Vec2 a = engine::ui::screenCenter(pick->gameObject());
        if (pick->AfterDrag() || !onScreen(a)) {
            ctx.rest(0.25);  // wait for it to come round
            return;
        }
        engine::Vec2 b = engine::ui::screenCenter(who);
        // Up out of the belt first, then across to the character.
        engine::Vec2 lift = a + engine::Vec2(0, 90);
        ctx.finger.drag({engine::ScriptedInput::Target::screen(a), engine::ScriptedInput::Target::screen(lift),
                         engine::ScriptedInput::Target::screen(b)},
                        42);
        ctx.restLikeAChild();
    }

    std::string describe() const override {
        Game6Manager* game = Game6Manager::Instance();
        if (!game) return "no Game6 manager";
        return "items on the belts " + std::to_string(game->ActiveItem().size()) + ", given to this character " +
               std::to_string(game->CountItem()) + ", bubble shown " + (game->BubbleReady() ? "yes" : "no");
    }
};

}  // namespace

AUTOPLAY_STRATEGY("Game6", Game6Strategy);

}  // namespace zubby::autoplay
