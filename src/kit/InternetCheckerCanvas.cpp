/*
 * Shows or hides a blocking dialog according to a repeating network check. The object survives
 * scene changes, and both startup and the retry button go through Start_CheckConnection, which
 * keeps a single loop running.
 */
#include "src/kit/InternetCheckerCanvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/frame/connectivity/InternetManager.h"

namespace JRB::Common {

using namespace engine;

void InternetCheckerCanvas::onCreate() { Runtime::current().scenes().dontDestroyOnLoad(gameObject()); }

void InternetCheckerCanvas::onStart() {
    Time::setTargetFrameRate(120);
    Input::setMultiTouchEnabled(false);
    Screen::setNeverSleep(true);
    // Hidden before the first check, so the overlay's authored state does not matter.
    show(false);
    if (Button* b = tryAgainButton.get()) b->onClick.addListener(this, [this] { Start_CheckConnection(); });
    Start_CheckConnection();
}

void InternetCheckerCanvas::show(bool offline) {
    if (Image* img = blockImage.get()) img->gameObject()->setActive(offline);
    if (GameObject* d = dialogTrans.get()) d->setActive(offline);
}

void InternetCheckerCanvas::Start_CheckConnection() {
    // Without this stop, each press of retry would add another endless loop.
    if (checkInternetCorou) stopRoutine(checkInternetCorou);
    checkInternetCorou = startRoutine(CheckConnection());
    Runtime::current().routines().setAmbient(checkInternetCorou);  // a repeating check, not activity
}

Routine InternetCheckerCanvas::CheckConnection() {
    for (;;) {
        // Checking before waiting lets a restart refresh the dialog without the interval's delay.
        show(!InternetManager::IsInternetAvailable());
        co_await WaitSeconds(kCheckInterval);
    }
}

}  // namespace JRB::Common
