// "Menu": the title sequence over the two home pictures, the three friends, and Play. The
// persistent GameManager and AudioManager are made here the first time only.
#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/BtnPlay.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LoadMenu.h"
#include "src/frame/flow/RestingScreen.h"

namespace content::scenes {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::All::Sound;
using Game::Scripts::Manager::MENU::LoadMenu;

namespace {

const char* kSoundList = "/audio/sounds.json";  // under the content folder

// Made straight into the persistent scene and switched on here, so they never sit among the
// menu's roots while those are being activated.
template <class T>
T* persistent(const char* name) {
    GameObject* g = GameObject::create(name);
    // The object is switched off before the component is added and is returned still off. The
    // caller sets the fields and then calls setActive(true), so the component is not switched on
    // with its fields unset.
    g->setActive(false);
    T* c = g->addComponent<T>();
    Runtime::current().scenes().dontDestroyOnLoad(g);
    return c;
}

// Each host is checked separately, so coming back to the menu keeps the one that exists and makes
// only what is missing.
void persistentHosts() {
    if (!GameManager::Instance()) {
        auto* gm = persistent<GameManager>("GameManager");
        gm->_mouseFx._obj = {"FX Mouse"};
        gm->gameObject()->setActive(true);
    }
    if (!AudioManager::Instance()) {
        auto* am = persistent<AudioManager>("AudioManager");
        // The path is plain concatenation, so the slash that starts kSoundList is needed.
        am->sounds = Sound::ReadList(Application::contentPath() + kSoundList);
        am->gameObject()->setActive(true);
    }
}

void build(Scene&) {
    persistentHosts();
    kit::camera();
    GameObject* canvas = kit::canvas();

    Image* home1 = kit::fullScreenImage(canvas, "Home1", "art/ui/home1.svg");
    Image* home2 = kit::fullScreenImage(canvas, "Home2", "art/ui/home2.svg");
    // Both home pictures exist from the start, the second fully transparent, so the first is what
    // shows when the menu opens.
    home2->setAlpha(0);

    GameObject* zubby = kit::figure(canvas, "Zubby", "Zubby", {-520, -530});
    GameObject* moffle = kit::figure(canvas, "Moffle", "Moffle", {-790, -530}, 0.9f);
    GameObject* tizzy = kit::figure(canvas, "Tizzy", "Tizzy", {760, -530}, 0.9f);
    // The markers are target spots for LoadMenu, each nearer the centre and 30 units higher than
    // its figure: Zubby's goes from x = -520 to -330, Tizzy's from 760 to 560.
    GameObject* zubbyPos = kit::marker(canvas, "ZubbyPos", {-330, -500});
    GameObject* mofflePos = kit::marker(canvas, "MofflePos", {-600, -500});
    GameObject* tizzyPos = kit::marker(canvas, "TizzyPos", {560, -500});

    Image* logo = kit::image(canvas, "Logo", "art/ui/logo.svg", {0, 60});
    logo->setAlpha(0);
    // The logo's target is 240 units above the place where it starts, unseen.
    GameObject* logoPos = kit::marker(canvas, "LogoPos", {0, 300});

    auto* menu = GameObject::create("LoadMenu")->addComponent<LoadMenu>();
    menu->gameObject()->addComponent<Game::Scripts::UI::RestingScreen>();
    Ref<LoadMenu> menuRef(menu);
    Button* play = kit::button(canvas, "Play", "art/ui/btn_play.svg", {0, -230}, {280, 280}, [menuRef] {
        if (LoadMenu* m = menuRef.get()) m->PlayBtn_Click();
    });
    auto* pulse = play->gameObject()->addComponent<Game::Scripts::UI::BtnPlay>();
    pulse->_maxScale = 1.1f;
    pulse->_time = 0.6f;
    // Play starts hidden; LoadMenu receives the object as _btnPlay and can switch it on when the
    // titles are done.
    play->gameObject()->setActive(false);
    content::parents::parentsButton(canvas);

    // The fields are filled last because everything they point to must exist first. LoadMenu gets
    // each picture, figure and marker from here, so a new one has to be assigned here as well.
    menu->_home1 = home1;
    menu->_home2 = home2;
    menu->_logo = logo;
    menu->_logoPos = logoPos;
    menu->_btnPlay = play->gameObject();
    menu->_zubby = zubby;
    menu->_moffle = moffle;
    menu->_tizzy = tizzy;
    menu->_zubbyPos = zubbyPos;
    menu->_mofflePos = mofflePos;
    menu->_tizzyPos = tizzyPos;
}

void registerMenu(Runtime& rt) { rt.scenes().registerScene("Menu", build); }

}  // namespace

ENGINE_REGISTER(registerMenu);

}  // namespace content::scenes
