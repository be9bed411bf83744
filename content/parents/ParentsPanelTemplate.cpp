// The "Parents Panel" template (sound, fullscreen, play time, the sends page button) and the
// "Parents Sends" page drawn from the tables of src/parents/SentData.h.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/RestingScreen.h"
#include "src/parents/ParentsPanel.h"
#include "src/parents/SentData.h"

namespace {

using namespace engine;
using Game::Scripts::Parents::ParentsPanel;
using Game::Scripts::Parents::ParentsSettings;
namespace kit = content::kit;
namespace parents = content::parents;
using Group = ParentsSettings::Group;

// The handler looks the panel up through the Ref at each press, so a press that finds no panel
// plays the click and does nothing more. The action f is copied into the handler and runs long
// after the builder has returned, so it must capture values, not references to the builder's
// locals.
template <class F>
Button* calmButton(GameObject* parent, const std::string& name, const char* art, Vec2 pos, Vec2 size,
                   Ref<ParentsPanel> panel, F f) {
    return kit::button(parent, name, art, pos, size, [panel, f] {
        Game::Scripts::Manager::All::AudioManager::Play_SFX_Button();
        if (ParentsPanel* p = panel.get()) f(*p);
    });
}

// The component is added before its widgets because every button handler needs a Ref to it. As the
// rows are made, the images and texts the panel has to update later are stored in its fields.
GameObject* buildPanel(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, ParentsPanel::kTemplateName, 900);
    auto* panel = root->addComponent<ParentsPanel>();
    root->addComponent<Game::Scripts::UI::RestingScreen>();
    Ref<ParentsPanel> ref(panel);
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.72f});
    GameObject* box =
        kit::image(root, "Panel", "art/parents/panel_settings.svg", {0, 20}, {1500, 920}, true)->gameObject();
    parents::label(box, "Title", "For grown-ups", {0, 400}, {580, 80}, 44, Color::white());

    // A row's index is also its slot in _volumeFill and _volumeText, so reordering this table
    // changes which group's widgets sit in which slot.
    const struct {
        const char* name;
        const char* label;
        Group group;
    } rows[] = {
        {"Music", "Music", Group::Music}, {"Effects", "Effects", Group::SFX}, {"Voices", "Voices", Group::Voice}};
    for (int i = 0; i < 3; ++i) {
        // Rows sit at 270, 158 and 46: a pitch of 112 for rows 110 high leaves 2 units between
        // them.
        const float y = 270.0f - 112.0f * float(i);
        GameObject* row = kit::group(box, rows[i].name, {0, y}, {1400, 110});
        parents::label(row, "Label", rows[i].label, {-520, 0}, {300, 80}, 40, parents::kInk, TextAlign::MiddleLeft);
        const Group g = rows[i].group;
        calmButton(row, "Minus", "art/parents/btn_minus.svg", {-230, 0}, {104, 104}, ref,
                   [g](ParentsPanel& p) { p.StepVolume(g, -1); });
        kit::image(row, "Track", "art/parents/slider_track.svg", {90, 0}, {500, 56});
        // The fill has the same position and size as the track, so a partial horizontal fill lines
        // up with the track beneath it.
        Image* fill = kit::image(row, "Fill", "art/parents/slider_fill.svg", {90, 0}, {500, 56});
        fill->fillMethod = Image::FillMethod::Horizontal;
        panel->_volumeFill[size_t(i)] = fill;
        calmButton(row, "Plus", "art/parents/btn_plus.svg", {410, 0}, {104, 104}, ref,
                   [g](ParentsPanel& p) { p.StepVolume(g, +1); });
        panel->_volumeText[size_t(i)] = parents::label(row, "Value", "100%", {560, 0}, {150, 80}, 36);
    }

    // Each entry pairs the method a press calls with the field that keeps the button's picture,
    // both as member pointers, so one loop can wire all the switches.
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
        // Copied out of the table because the handler outlives this function's local array.
        auto member = toggles[i].toggle;
        Button* b = calmButton(row, "Toggle", "art/parents/toggle_off.svg", {230, 0}, {180, 100}, ref,
                               [member](ParentsPanel& p) { (p.*member)(); });
        panel->*(toggles[i].image) = b->gameObject()->getComponent<Image>();
        // Only the fullscreen switch hands over its whole row, label included. The test goes by
        // position, so moving that entry in the table means changing the index here too.
        if (i == 2) panel->_fullScreenRow = row;
    }

    GameObject* limit = kit::group(box, "PlayTime", {375, -60}, {660, 100});
    parents::label(limit, "Label", "Play time", {0, 0}, {400, 70}, 38);
    // Choices stand at x = 150, 300, 450 and so on, 10 units apart at a width of 140. _limitChoice
    // is filled by the same index as kPlayLimits, so it needs a slot for each limit.
    for (size_t i = 0; i < ParentsSettings::kPlayLimits.size(); ++i) {
        const int minutes = ParentsSettings::kPlayLimits[i];
        const Vec2 pos{150.0f + 150.0f * float(i), -170};
        Button* b = calmButton(box, "Limit" + std::to_string(minutes), "art/parents/choice_off.svg", pos, {140, 100},
                               ref, [minutes](ParentsPanel& p) { p.SetPlayLimit(minutes); });
        panel->_limitChoice[i] = b->gameObject()->getComponent<Image>();
        // A limit of 0 minutes is the choice without a limit and reads "Off"; 20, say, would read
        // "20 min".
        parents::label(b->gameObject(), "Text", minutes ? std::to_string(minutes) + " min" : "Off", {0, 3}, {140, 90},
                       30);
    }
    panel->_limitText = parents::label(box, "PlayTimeNote", "", {375, -234}, {620, 40}, 26);

    // Both well inside the panel's paper (it ends about 690 units right of the centre and 370 below).
    Button* sends = calmButton(box, "Sends", "art/parents/btn_wide.svg", {160, -302}, {300, 96}, ref,
                               [](ParentsPanel& p) { p.OpenSends(); });
    parents::label(sends->gameObject(), "Text", "What this\ngame sends", {0, 4}, {280, 88}, 27, Color::white());
    Button* more = calmButton(box, "MoreApps", "art/parents/btn_wide.svg", {480, -302}, {300, 96}, ref,
                              [](ParentsPanel& p) { p.OpenMoreApps(); });
    parents::label(more->gameObject(), "Text", "More apps\nfrom us", {0, 4}, {280, 88}, 27, Color::white());

    panel->_closeButton =
        calmButton(box, "Close", "art/ui/btn_close.svg", {690, 410}, {140, 140}, ref, [](ParentsPanel& p) {
            p.Close();
        })->gameObject();
    return root;
}

// "What this game sends": plain lines a parent can judge, each with the technical names under it,
// on pages of at most six, from the tables the code uses.
struct SendsCard {
    // technical may be empty; buildSends then gives the plain line the full card.
    std::string plain, technical;
};

// Each heading gets one page, and nothing here splits a long one. The tables must therefore yield
// at most six cards a page, which leaves kOtherRecipients five, since the closing line takes a
// card as well.
std::vector<std::pair<std::string, std::vector<SendsCard>>> sendsPages() {
    using namespace Game::Scripts::Parents;
    std::vector<std::pair<std::string, std::vector<SendsCard>>> pages;
    std::vector<SendsCard> record;
    // For each plain line the whole record is searched for fields carrying that line's index, so
    // fields of one line need not be neighbours in the table. Their names keep the table's order.
    for (size_t i = 0; i < kDeviceRecordLines.size(); ++i) {
        std::string names;
        for (const SentField& f : kDeviceRecord)
            if (size_t(f.line) == i) names += (names.empty() ? "" : ", ") + std::string(f.name);
        record.push_back({std::string(kDeviceRecordLines[i].plain), names});
    }
    pages.emplace_back(std::string(kDeviceRecordGoesTo) + ":", std::move(record));
    std::vector<SendsCard> analytics;
    // One card covers a run of neighbouring events with the same meaning: meanings A, A, B give a
    // card for events 0 and 1, then one for event 2. Events that share a meaning must stay
    // adjacent or it appears on two cards. The inner loop takes at least event i itself, so i = j
    // always moves forward.
    for (size_t i = 0; i < kAnalyticsEvents.size();) {
        std::string names;
        size_t j = i;
        for (; j < kAnalyticsEvents.size() && kAnalyticsEvents[j].meaning == kAnalyticsEvents[i].meaning; ++j)
            names += (j > i ? ", " : "") + std::string(kAnalyticsEvents[j].pattern);
        // Only the first event of a run is tested, so this one has to lead its run for its
        // parameters to be listed. They follow the run's names in brackets.
        if (kAnalyticsEvents[i].pattern == "paid_ad_impression") {
            std::string params;
            for (std::string_view p : kRevenueParameters) params += (params.empty() ? "" : ", ") + std::string(p);
            names += " (" + params + ")";
        }
        analytics.push_back({std::string(kAnalyticsEvents[i].meaning), names});
        i = j;
    }
    pages.emplace_back(std::string(kAnalyticsGoesTo) + ":", std::move(analytics));
    std::vector<SendsCard> others;
    for (const OtherRecipient& r : kOtherRecipients) others.push_back({std::string(r.plain), std::string(r.technical)});
    // The empty second string makes this closing line fill its card.
    others.push_back({std::string(kNothingElse), ""});
    pages.emplace_back("Other services the game talks to:", std::move(others));
    return pages;
}

// All pages are built at once and paging only switches them on and off. The page list and the
// current index are in shared pointers because the button handlers go on using them after this
// function returns.
GameObject* buildSends(GameObject* staging) {
    using namespace Game::Scripts::Parents;
    GameObject* root = parents::overlayCanvas(staging, ParentsPanel::kSendsTemplateName, 950);
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.5f});
    GameObject* box =
        kit::image(root, "Panel", "art/parents/panel_sends.svg", {0, 20}, {1760, 1000}, true)->gameObject();
    parents::label(box, "Title", "What this game sends", {0, 440}, {580, 80}, 40, Color::white());

    const auto content = sendsPages();
    auto pages = std::make_shared<std::vector<Ref<GameObject>>>();
    auto current = std::make_shared<size_t>(0);
    for (size_t p = 0; p < content.size(); ++p) {
        GameObject* page = kit::group(box, "Page" + std::to_string(p + 1), {0, 0}, {1700, 940});
        parents::label(page, "Heading", content[p].first, {0, 330}, {1560, 60}, 32, {0.24f, 0.42f, 0.60f, 1});
        // Two columns of three cards: a plain line, and under it in small grey type its names as sent.
        for (size_t c = 0; c < content[p].second.size(); ++c) {
            const SendsCard& card = content[p].second[c];
            // Cards 0 to 2 go down the left column and 3 to 5 down the right, at heights 200, -5
            // and -210; card 4 lands at (400, -5). A seventh card would fall on the place of card
            // 3.
            const float x = c < 3 ? -400.0f : 400.0f;
            const float y = 200.0f - 205.0f * float(c % 3);
            GameObject* g = kit::group(page, "Card" + std::to_string(c + 1), {x, y}, {780, 200});
            // A line with no names under it has the whole card.
            const bool alone = card.technical.empty();
            // With names below, the plain line takes the upper 100 units of the 200-unit card,
            // centred at +50, and the names take the lower 100 at -50.
            parents::label(g, "Plain", card.plain, {0, alone ? 0.0f : 50.0f}, {760, alone ? 200.0f : 100.0f}, 27,
                           parents::kInk, TextAlign::UpperLeft);
            if (!card.technical.empty())
                parents::label(g, "Technical", card.technical, {0, -50}, {760, 100}, 20, {0.42f, 0.36f, 0.48f, 1},
                               TextAlign::UpperLeft);
        }
        page->setActive(p == 0);
        pages->push_back(page);
    }
    Text* pageText = parents::label(box, "PageNumber", "", {0, -360}, {300, 60}, 30);
    Ref<Text> pageRef(pageText);
    // Back and Next each hold a copy of this function, but the copies share one current index
    // through the pointer. A plain captured number would give each button a page count of its own.
    auto show = [pages, current, pageRef](int step) {
        // Adding n before the remainder keeps a step back from going negative. With three pages,
        // back from the first is (0 - 1 + 3) % 3 = 2, the last, and next from the last is (2 + 1 +
        // 3) % 3 = 0. The sum is done in int because size_t can't hold the -1. There must be at
        // least one page.
        const int n = int(pages->size());
        *current = size_t((int(*current) + step + n) % n);
        for (size_t i = 0; i < pages->size(); ++i)
            if (GameObject* g = (*pages)[i].get()) g->setActive(i == *current);
        if (Text* t = pageRef.get()) t->setText(std::to_string(*current + 1) + " of " + std::to_string(n));
    };
    // A step of 0 stays on the first page but writes the "1 of 3" text, which is empty until now.
    show(0);
    // The paging buttons use kit::button directly, as they act on this page's own state and need
    // no ParentsPanel.
    Button* back = kit::button(box, "Back", "art/parents/btn_wide.svg", {-330, -360}, {260, 100}, [show] { show(-1); });
    parents::label(back->gameObject(), "Text", "Back", {0, 4}, {240, 80}, 32, Color::white());
    Button* next = kit::button(box, "Next", "art/parents/btn_wide.svg", {330, -360}, {260, 100}, [show] { show(+1); });
    parents::label(next->gameObject(), "Text", "Next", {0, 4}, {240, 80}, 32, Color::white());

    // Closing destroys the whole page, root included, so the handler goes through a Ref and does
    // nothing if the root is already gone.
    Ref<GameObject> self(root);
    kit::button(box, "Close", "art/ui/btn_close.svg", {790, 450}, {140, 140}, [self] {
        if (GameObject* g = self.get()) GameObject::destroy(g);
    });
    return root;
}

// Each builder names its root with the constant it is registered under, so a template and its
// object share one name.
void registerParents(Runtime& rt) {
    rt.templates().define(ParentsPanel::kTemplateName, buildPanel);
    rt.templates().define(ParentsPanel::kSendsTemplateName, buildSends);
}

}  // namespace

ENGINE_REGISTER(registerParents);
