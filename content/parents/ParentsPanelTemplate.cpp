// The "Parents Panel" template (sound, fullscreen, play time, the sends page button) and the
// "Parents Sends" page drawn from the tables of src/parents/SentData.h.
#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/audio/AudioManager.h"
#include "src/parents/ParentsPanel.h"
#include "src/parents/SentData.h"

namespace {

using namespace engine;
using Game::Scripts::Parents::ParentsPanel;
using Game::Scripts::Parents::ParentsSettings;
namespace kit = content::kit;
namespace parents = content::parents;
using Group = ParentsSettings::Group;

template <class F>
Button* calmButton(GameObject* parent, const std::string& name, const char* art, Vec2 pos, Vec2 size,
                   Ref<ParentsPanel> panel, F f) {
    return kit::button(parent, name, art, pos, size, [panel, f] {
        Game::Scripts::Manager::All::AudioManager::Play_SFX_Button();
        if (ParentsPanel* p = panel.get()) f(*p);
    });
}

GameObject* buildPanel(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, ParentsPanel::kTemplateName, 900);
    auto* panel = root->addComponent<ParentsPanel>();
    Ref<ParentsPanel> ref(panel);
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.72f});
    GameObject* box =
        kit::image(root, "Panel", "art/parents/panel_settings.svg", {0, 20}, {1500, 920}, true)->gameObject();
    parents::label(box, "Title", "For grown-ups", {0, 400}, {580, 80}, 44, Color::white());

    const struct {
        const char* name;
        const char* label;
        Group group;
    } rows[] = {
        {"Music", "Music", Group::Music}, {"Effects", "Effects", Group::SFX}, {"Voices", "Voices", Group::Voice}};
    for (int i = 0; i < 3; ++i) {
        const float y = 270.0f - 112.0f * float(i);
        GameObject* row = kit::group(box, rows[i].name, {0, y}, {1400, 110});
        parents::label(row, "Label", rows[i].label, {-520, 0}, {300, 80}, 40, parents::kInk, TextAlign::MiddleLeft);
        const Group g = rows[i].group;
        calmButton(row, "Minus", "art/parents/btn_minus.svg", {-230, 0}, {104, 104}, ref,
                   [g](ParentsPanel& p) { p.StepVolume(g, -1); });
        kit::image(row, "Track", "art/parents/slider_track.svg", {90, 0}, {500, 56});
        Image* fill = kit::image(row, "Fill", "art/parents/slider_fill.svg", {90, 0}, {500, 56});
        fill->fillMethod = Image::FillMethod::Horizontal;
        panel->_volumeFill[size_t(i)] = fill;
        calmButton(row, "Plus", "art/parents/btn_plus.svg", {410, 0}, {104, 104}, ref,
                   [g](ParentsPanel& p) { p.StepVolume(g, +1); });
        panel->_volumeText[size_t(i)] = parents::label(row, "Value", "100%", {560, 0}, {150, 80}, 36);
    }

    const struct {
        const char* name;
        const char* label;
        void (ParentsPanel::*toggle)();
        Ref<Image> ParentsPanel::*image;
    } toggles[] = {
        {"Mute", "All sound off", &ParentsPanel::ToggleMute, &ParentsPanel::_muteToggle},
        {"Duck", "Quieter music\nwhile a voice speaks", &ParentsPanel::ToggleDuck, &ParentsPanel::_duckToggle},
        {"FullScreen", "Fullscreen", &ParentsPanel::ToggleFullScreen, &ParentsPanel::_fullScreenToggle},
    };
    for (int i = 0; i < 3; ++i) {
        const float y = -60.0f - 110.0f * float(i);
        GameObject* row = kit::group(box, toggles[i].name, {-340, y}, {700, 106});
        parents::label(row, "Label", toggles[i].label, {-110, 0}, {420, 100}, 34, parents::kInk, TextAlign::MiddleLeft);
        auto member = toggles[i].toggle;
        Button* b = calmButton(row, "Toggle", "art/parents/toggle_off.svg", {230, 0}, {180, 100}, ref,
                               [member](ParentsPanel& p) { (p.*member)(); });
        panel->*(toggles[i].image) = b->gameObject()->getComponent<Image>();
        if (i == 2) panel->_fullScreenRow = row;
    }

    GameObject* limit = kit::group(box, "PlayTime", {375, -60}, {660, 100});
    parents::label(limit, "Label", "Play time", {0, 0}, {400, 70}, 38);
    for (size_t i = 0; i < ParentsSettings::kPlayLimits.size(); ++i) {
        const int minutes = ParentsSettings::kPlayLimits[i];
        const Vec2 pos{150.0f + 150.0f * float(i), -170};
        Button* b = calmButton(box, "Limit" + std::to_string(minutes), "art/parents/choice_off.svg", pos, {140, 100},
                               ref, [minutes](ParentsPanel& p) { p.SetPlayLimit(minutes); });
        panel->_limitChoice[i] = b->gameObject()->getComponent<Image>();
        parents::label(b->gameObject(), "Text", minutes ? std::to_string(minutes) + " min" : "Off", {0, 3}, {140, 90},
                       30);
    }
    panel->_limitText = parents::label(box, "PlayTimeNote", "", {375, -240}, {620, 50}, 28);

    Button* sends = calmButton(box, "Sends", "art/parents/btn_wide.svg", {205, -315}, {340, 110}, ref,
                               [](ParentsPanel& p) { p.OpenSends(); });
    parents::label(sends->gameObject(), "Text", "What this\ngame sends", {0, 5}, {320, 96}, 28, Color::white());
    Button* more = calmButton(box, "MoreApps", "art/parents/btn_wide.svg", {565, -315}, {340, 110}, ref,
                              [](ParentsPanel& p) { p.OpenMoreApps(); });
    parents::label(more->gameObject(), "Text", "More apps\nfrom us", {0, 5}, {320, 96}, 28, Color::white());

    calmButton(box, "Close", "art/ui/btn_close.svg", {690, 410}, {140, 140}, ref, [](ParentsPanel& p) { p.Close(); });
    return root;
}

// "What this game sends": every field of the device record and every analytics event, from the
// tables the code uses.
GameObject* buildSends(GameObject* staging) {
    using namespace Game::Scripts::Parents;
    GameObject* root = parents::overlayCanvas(staging, ParentsPanel::kSendsTemplateName, 950);
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.5f});
    GameObject* box =
        kit::image(root, "Panel", "art/parents/panel_sends.svg", {0, 20}, {1760, 1000}, true)->gameObject();
    parents::label(box, "Title", "What this game sends", {0, 440}, {580, 80}, 40, Color::white());

    std::string left = "<color=#3D6A9A>To " + std::string(kDeviceRecordGoesTo) + ":</color>\n";
    for (const SentField& f : kDeviceRecord) left += std::string(f.name) + ": " + std::string(f.meaning) + "\n";
    left += "\n<color=#3D6A9A>Also:</color>\n";
    for (const SentField& f : kOtherRecipients)
        left += "To " + std::string(f.name) + ": " + std::string(f.meaning) + "\n";
    std::string right = "<color=#3D6A9A>To " + std::string(kAnalyticsGoesTo) + ":</color>\n";
    // One line per meaning, listing its events.
    for (size_t i = 0; i < kAnalyticsEvents.size();) {
        std::string names;
        size_t j = i;
        for (; j < kAnalyticsEvents.size() && kAnalyticsEvents[j].meaning == kAnalyticsEvents[i].meaning; ++j)
            names += (j > i ? ", " : "") + std::string(kAnalyticsEvents[j].pattern);
        right += "<color=#3D2B4F>" + std::string(kAnalyticsEvents[i].meaning) + ":</color>\n<color=#6A5A7A>" + names +
                 "</color>\n";
        i = j;
    }
    right +=
        "\n<color=#3D6A9A>Nothing else leaves the device: no names, photos, contacts or precise location.\n"
        "Ids are random per install: reinstalling makes new ones.</color>";
    parents::label(box, "DeviceRecord", left, {-400, -30}, {780, 760}, 22, parents::kInk, TextAlign::UpperLeft);
    parents::label(box, "Analytics", right, {410, -30}, {780, 760}, 22, parents::kInk, TextAlign::UpperLeft);

    Ref<GameObject> self(root);
    kit::button(box, "Close", "art/ui/btn_close.svg", {790, 450}, {140, 140}, [self] {
        if (GameObject* g = self.get()) GameObject::destroy(g);
    });
    return root;
}

void registerParents(Runtime& rt) {
    rt.templates().define(ParentsPanel::kTemplateName, buildPanel);
    rt.templates().define(ParentsPanel::kSendsTemplateName, buildSends);
}

}  // namespace

ENGINE_REGISTER(registerParents);
