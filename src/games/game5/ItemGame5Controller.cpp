/*
 * Finds an egg's parts, restores them each time it is enabled, and turns clicks into game steps.
 * The egg keeps no progress of its own: OnPointerDown reads the phase from Game5Manager, which
 * judges the first tap, while the next two fill the cracks and the last one leads to DropEggs.
 * That in turn calls back TachTrung to swap the whole egg for its halves.
 */
#include "src/games/game5/ItemGame5Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "src/frame/audio/AudioManager.h"
#include "src/games/game5/EggPartNames.h"
#include "src/games/game5/Game5Manager.h"
#include "src/interaction/TutorialManager.h"
#include "src/toolkit/Master.h"

namespace Game::Scripts::Gameplay::Game5 {

using namespace engine;
using Game::Scripts::Manager::All::AudioManager;
using Game::Scripts::Manager::All::EnumGame;
namespace tw = engine::tween;

namespace {
// Null stands for a missing child as well as for a child without an Image, so later uses of a part
// test it first.
Image* Part(GameObject* egg, const char* name) {
    GameObject* g = egg->findChild(name);
    return g ? g->getComponent<Image>() : nullptr;
}
void Show(Image* img, bool on) {
    if (img) img->gameObject()->setActive(on);
}
void StopTutorial() {
    if (auto* tm = JRB::Tutorial::TutorialManager::Current()) tm->Stop();
}
}  // namespace

void ItemGame5Controller::onCreate() {
    GameObject* g = gameObject();
    _anhSang = Part(g, EnumGame::AnhSang);
    _moc = Part(g, EnumGame::Moc);
    _trungFull = Part(g, EnumGame::Trung);
    _catTren = Part(g, EnumGame::CatTren);
    _catDuoi = Part(g, EnumGame::CatDuoi);
    _vetNut1 = Part(g, EnumGame::VetNut1);
    _vetNut2 = Part(g, EnumGame::VetNut2);
    if (!_trungFull || !_catTren || !_catDuoi || !_vetNut1 || !_vetNut2 || !_moc)
        Log::error("ItemGame5Controller: egg '" + g->name() + "' lacks some of its parts");
    // The places must be read before any breaking, which moves the halves apart; onEnable puts
    // them back from these values.
    if (_catTren) topHome_ = _catTren->transform().localPosition();
    if (_catDuoi) bottomHome_ = _catDuoi->transform().localPosition();
    _eventTrigger = g->getComponent<EventTrigger>();
    if (!_eventTrigger) _eventTrigger = g->addComponent<EventTrigger>();
    // Despite its name, the handler is registered for PointerClick, so pressing alone does
    // nothing.
    JRB::Common::Master::AddEventTriggerListener(
        _eventTrigger.get(), EventTriggerType::PointerClick, [this](PointerEventData& d) { OnPointerDown(d); }, this);
}

void ItemGame5Controller::onEnable() {
    // The egg stays invisible until the manager's pop scales it up.
    transform().setLocalScale({0, 0, 0});
    transform().setLocalEulerAngles({0, 0, 0});
    if (_moc) {
        _moc->transform().setLocalScale(Vec3::one());
        Show(_moc.get(), true);
    }
    if (_trungFull) {
        Show(_trungFull.get(), true);
        // A flash cut short when the egg went away must not leave it red.
        _trungFull->setColor(Color::white());
    }
    for (auto [half, home] : {std::pair{_catTren.get(), topHome_}, std::pair{_catDuoi.get(), bottomHome_}}) {
        if (!half) continue;
        Show(half, false);
        half->transform().setLocalPosition(home);
        half->transform().setLocalScale(Vec3::one());
    }
    if (_anhSang) _anhSang->transform().setLocalScale(Vec3::one());
    for (Image* crack : {_vetNut1.get(), _vetNut2.get()}) {
        if (!crack) continue;
        // The cracks are active from the start but have a fill of 0, so nothing shows until a tap
        // fills them.
        Show(crack, true);
        crack->setFillAmount(0);
    }
}

// The swing loops forever and would go on turning a hidden egg. The image is killed separately
// because tweens on it have a different target.
void ItemGame5Controller::onDisable() {
    tw::kill(&transform());
    if (_trungFull) tw::kill(_trungFull.get());
}

void ItemGame5Controller::OnPointerDown(PointerEventData&) {
    Game5Manager* gm = Game5Manager::Instance();
    // Clicks made while a bubble opens or a crack is being drawn are dropped here, not queued.
    if (!gm || !gm->IsClick()) return;
    switch (gm->GetCountClick()) {
        case CountClick::One:
            // Must come before the check: a wrong egg sets the flag back to true inside it, and
            // closing afterwards would lock the game.
            gm->SetIsClick(false);
            gm->CheckEggsClick(this);
            break;
        case CountClick::Two: {
            StopTutorial();
            gm->SetIsClick(false);
            auto seq = tw::sequence();
            seq->setOwner(gm);
            seq->appendCallback([] { AudioManager::Play_SFX_TachTrung(); });
            if (_vetNut1) seq->append(engine::tween::fillTo(_vetNut1.get(), 1, 0.3f));
            // The manager is looked up again instead of captured, as it may be gone when the fill
            // ends. Phase and flag change together, so the next click is already the third.
            seq->appendCallback([] {
                if (Game5Manager* m = Game5Manager::Instance()) {
                    m->SetCountClick(CountClick::Three);
                    m->SetIsClick(true);
                }
            });
            break;
        }
        case CountClick::Three: {
            StopTutorial();
            gm->SetIsClick(false);
            auto seq = tw::sequence();
            seq->setOwner(gm);
            seq->appendCallback([] { AudioManager::Play_SFX_TachTrung(); });
            if (_vetNut2) seq->append(engine::tween::fillTo(_vetNut2.get(), 1, 0.4f));
            // Taps stay closed after the second crack; the next turn's bubble opens them again.
            seq->appendCallback([] {
                if (Game5Manager* m = Game5Manager::Instance()) m->DropEggs();
            });
            break;
        }
    }
}

void ItemGame5Controller::TachTrung() {
    Show(_catTren.get(), true);
    Show(_catDuoi.get(), true);
    Show(_trungFull.get(), false);
    Show(_vetNut1.get(), false);
    Show(_vetNut2.get(), false);
    // Stopped first, then set upright; otherwise the halves could part while tilted by up to 5
    // degrees.
    tw::kill(&transform());
    transform().setLocalEulerAngles({0, 0, 0});
}

}  // namespace Game::Scripts::Gameplay::Game5
