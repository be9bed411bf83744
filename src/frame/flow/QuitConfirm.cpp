/*
 * Tracks the quit question on screen through g_current, which onCreate sets and restore clears.
 * Opening it freezes time, and both ways out, Close and onDestroy, go through restore, so the
 * freeze is undone once whichever comes first. OnEscape switches between Open and Close, while
 * quitting is left to the held leave button.
 */
#include "src/frame/flow/QuitConfirm.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/frame/audio/AudioManager.h"

namespace Game::Scripts::Manager::All {

using namespace engine;

namespace {
Ref<QuitConfirm> g_current;
}

QuitConfirm* QuitConfirm::Current() {
    QuitConfirm* q = g_current.get();
    // A question whose destruction is already requested counts as closed, so Open can make a new
    // one before the old object is gone.
    return q && q->open_ && !q->destroyRequested() ? q : nullptr;
}

void QuitConfirm::OnEscape() {
    if (QuitConfirm* q = Current())
        q->Close();
    else
        Open();
}

QuitConfirm* QuitConfirm::Open() {
    if (QuitConfirm* q = Current()) return q;
    GameObject* g = Runtime::current().templates().instantiate(kTemplateName);
    QuitConfirm* q = g ? g->getComponent<QuitConfirm>() : nullptr;
    if (!q) {
        Log::error("Quit confirm: template missing");
        if (g) GameObject::destroy(g);
        return nullptr;
    }
    return q;
}

void QuitConfirm::onCreate() {
    Time::freeze();
    open_ = true;
    g_current = this;
    if (Button* b = _btnStay.get())
        b->onClick.addListener(this, [this] {
            AudioManager::Play_SFX_Button();
            Close();
        });
    if (UI::HoldButton* h = _btnLeave.get()) {
        h->_holdSeconds = kHoldSeconds;
        h->onHeld = [] {
            Log::info("Quit confirm: leave held, quitting");
            Application::quit();
        };
    }
    Log::info("Quit confirm: open");
}

void QuitConfirm::restore() {
    // Close runs this and then destroys the object, whose onDestroy runs it again; the cleared
    // flag stops a second unfreeze.
    if (!open_) return;
    open_ = false;
    Time::unfreeze();
    if (g_current.get() == this) g_current.reset();
}

void QuitConfirm::Close() {
    if (!open_) return;
    restore();
    Log::info("Quit confirm: closed, back to the game");
    GameObject::destroy(gameObject());
}

void QuitConfirm::onDestroy() { restore(); }

}  // namespace Game::Scripts::Manager::All
