/*
 * Shows and edits ParentsSettings while holding one time freeze. Open() instantiates the template,
 * onCreate takes the freeze and registers the panel in g_panel, and Close() or destruction gives
 * both back through restore(). The button methods write to the settings and then call Refresh(),
 * which redraws the controls from them, so the panel keeps no copy of the values. Sub-pages go
 * through openPage, and onUpdate watches for their end.
 */
#include "src/parents/ParentsPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Game::Scripts::Parents {

using namespace engine;

namespace {
Ref<ParentsPanel> g_panel;

void setToggle(const Ref<Image>& img, bool on) {
    if (Image* i = img.get())
        i->setSprite(Sprite::load(on ? "art/parents/toggle_on.svg" : "art/parents/toggle_off.svg"));
}
}  // namespace

// A panel that is closed or marked for destruction counts as gone even if its object still exists,
// so Open() can make a new one straight away.
ParentsPanel* ParentsPanel::Current() {
    ParentsPanel* p = g_panel.get();
    return p && p->_open && !p->destroyRequested() ? p : nullptr;
}

ParentsPanel* ParentsPanel::Open() {
    if (ParentsPanel* p = Current()) return p;
    GameObject* g = Runtime::current().templates().instantiate(kTemplateName);
    ParentsPanel* p = g ? g->getComponent<ParentsPanel>() : nullptr;
    if (!p) {
        Log::error("Parents panel: template missing");
        if (g) GameObject::destroy(g);
        return nullptr;
    }
    return p;
}

void ParentsPanel::onCreate() {
    Time::freeze();
    _open = true;
    g_panel = this;
    if (GameObject* row = _fullScreenRow.get()) row->setActive(Screen::hasWindow());
    Refresh();
    Log::info("Parents panel: open");
}

// Reached from Close() and again from onDestroy; _open lets only the first call through, so one
// freeze gets exactly one unfreeze, even when the panel is destroyed without Close().
void ParentsPanel::restore() {
    if (!_open) return;
    _open = false;
    Time::unfreeze();
    // A newer panel may have registered while this one awaited destruction, and its entry must
    // stay.
    if (g_panel.get() == this) g_panel.reset();
}

void ParentsPanel::onDestroy() { restore(); }

void ParentsPanel::Close() {
    if (!_open) return;
    restore();
    Log::info("Parents panel: closed");
    GameObject::destroy(gameObject());
}

void ParentsPanel::StepVolume(ParentsSettings::Group g, int direction) {
    auto& s = ParentsSettings::Get();
    // Whole steps, so ten presses always land exactly on 0 or 1.
    const float steps = std::round(s.Volume(g) / kVolumeStep) + float(direction);
    // From 0.7, one step down is round(7) - 1 = 6, stored as 0.6. A step up from 1 gives 1.1,
    // which SetVolume clamps back to 1.
    s.SetVolume(g, steps * kVolumeStep);
    Refresh();
}

void ParentsPanel::ToggleMute() {
    ParentsSettings::Get().SetMuted(!ParentsSettings::Get().Muted());
    Refresh();
}

void ParentsPanel::ToggleDuck() {
    ParentsSettings::Get().SetDuckMusic(!ParentsSettings::Get().DuckMusic());
    Refresh();
}

void ParentsPanel::ToggleFullScreen() {
    ParentsSettings::Get().SetFullScreen(!ParentsSettings::Get().FullScreen());
    Refresh();
}

void ParentsPanel::SetPlayLimit(int minutes) {
    ParentsSettings::Get().SetPlayLimitMinutes(minutes);
    Refresh();
}

void ParentsPanel::openPage(const char* templateName, const char* what) {
    if (GameObject* open = _page.get(); open && !open->destroyRequested()) return;
    GameObject* page = Runtime::current().templates().instantiate(templateName, gameObject());
    if (!page) {
        Log::error(std::string("Parents panel: the ") + what + " page is missing");
        return;
    }
    _page = page;
    if (GameObject* close = _closeButton.get()) close->setActive(false);
}

void ParentsPanel::OpenSends() { openPage(kSendsTemplateName, "sends"); }

void ParentsPanel::OpenMoreApps() { openPage(kMoreAppsTemplateName, "more-apps"); }

// Brings the close button back by polling: a page is over once its ref is empty or its destruction
// has been requested. While the button is active there is nothing to wait for.
void ParentsPanel::onUpdate() {
    GameObject* close = _closeButton.get();
    if (!close || close->activeSelf()) return;
    GameObject* page = _page.get();
    if (!page || page->destroyRequested()) close->setActive(true);
}

void ParentsPanel::Refresh() {
    const auto& s = ParentsSettings::Get();
    for (size_t i = 0; i < _volumeFill.size(); ++i) {
        const float v = s.Volume(ParentsSettings::Group(i));
        if (Image* f = _volumeFill[i].get()) f->setFillAmount(v);
        // Rounded, because int() alone would cut a float just under 30 to 29%.
        if (Text* t = _volumeText[i].get()) t->setText(std::to_string(int(std::lround(v * 100))) + "%");
    }
    setToggle(_muteToggle, s.Muted());
    setToggle(_duckToggle, s.DuckMusic());
    setToggle(_fullScreenToggle, s.FullScreen());
    for (size_t i = 0; i < _limitChoice.size(); ++i)
        if (Image* c = _limitChoice[i].get())
            c->setSprite(Sprite::load(ParentsSettings::kPlayLimits[i] == s.PlayLimitMinutes()
                                          ? "art/parents/choice_on.svg"
                                          : "art/parents/choice_off.svg"));
    if (Text* t = _limitText.get()) {
        if (s.PlayLimitMinutes() == 0) {
            t->setText("No limit");
        } else {
            // Whole minutes, rounded down: 119 seconds shows as 1.
            const int played = int(s.PlayedSeconds() / 60);
            t->setText(s.PlayTimeUp() ? std::string("Time is up: good night!")
                                      : "Played " + std::to_string(played) + " of " +
                                            std::to_string(s.PlayLimitMinutes()) + " min");
        }
    }
}

}  // namespace Game::Scripts::Parents
