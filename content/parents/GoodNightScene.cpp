// "GoodNight": where the play-time limit ends the day. A calm night sky, Zubby asleep, soft
// words and nothing to press but the parents' corner button; once a grown-up has opened the
// panel, lifted or changed the limit and closed it, the game goes back to the menu.
#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/ads/AdsManager.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/RestingScreen.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"

namespace {

using namespace engine;
using namespace Game::Scripts::Parents;
namespace kit = content::kit;
namespace parents = content::parents;

class GoodNight : public Component {
public:
    void onStart() override {
        if (auto* am = Game::Scripts::Manager::All::AudioManager::Instance()) am->StopAll();
        Time::setTimeScale(1);
        // The night ends the day's play: no advert here.
        JRB::Ads::AdsManager::Instance()->HideBanner();
    }
    void onUpdate() override {
        if (ParentsPanel::IsOpen()) {
            grownUpCame_ = true;
            return;
        }
        if (grownUpCame_ && !ParentalGate::IsOpen() && !ParentsSettings::Get().PlayTimeUp())
            Runtime::current().scenes().loadScene("Menu");
    }

private:
    bool grownUpCame_ = false;
};

void build(Scene&) {
    kit::camera();
    GameObject* canvas = kit::canvas();
    kit::fullScreenImage(canvas, "Night", "art/parents/good_night.svg");
    kit::image(canvas, "ZubbyAsleep", "art/parents/zubby_asleep.svg", {-40, -250}, {800, 475});
    parents::label(canvas, "Words", "Zubby is fast asleep.\nTime to rest. See you tomorrow!", {-150, 230}, {1400, 200},
                   60, {1, 0.96f, 0.85f, 1});
    parents::parentsButton(canvas);
    GameObject* night = GameObject::create("GoodNight");
    night->addComponent<GoodNight>();
    night->addComponent<Game::Scripts::UI::RestingScreen>();
}

void registerGoodNight(Runtime& rt) { rt.scenes().registerScene("GoodNight", build); }

}  // namespace

ENGINE_REGISTER(registerGoodNight);
