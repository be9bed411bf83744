// Children's layout rules over every authored scene and screen, checked on what is live on screen:
// nothing a child can press in the bottom 8% of the screen (children rest their wrists there),
// and every control at least 96 reference pixels in both directions (about 48 dp on a phone).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenSpace.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/games/GameTable.h"
#include "src/parents/ParentalGate.h"
#include "src/parents/ParentsPanel.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::GAMEPLAY::LevelManager;
using Game::Scripts::Parents::ParentalGate;
using Game::Scripts::Parents::ParentsPanel;

namespace {

constexpr float kBottomEdge = 1080 * 0.08f;  // 86.4 reference pixels
constexpr float kMinControl = 96;
constexpr float kSlack = 0.5f;  // rounding of transforms

// A pressable control: an object that takes a press, click or drag, and the area on screen where
// it does (the union of the live, hit-taking graphics that route to it: a figure's handler may sit
// on a small root above its drawn parts). Blockers (dimmers, panels) take hits but have no handler.
struct Control {
    std::string path;
    Rect rect;
};

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void collect(GameObject* g, std::vector<Control>& out, std::map<GameObject*, size_t>& index) {
    if (!g->activeInHierarchy() || g->destroyRequested()) return;
    auto* graphic = g->getComponent<Graphic>();
    if (graphic && graphic->enabled() && graphic->raycastTarget && g->rectTransform()) {
        const Rect hit = ui::screenRect(*g->rectTransform());
        for (auto type : {EventTriggerType::PointerClick, EventTriggerType::PointerDown, EventTriggerType::BeginDrag}) {
            GameObject* h = EventSystem::findHandler(g, type);
            if (!h) continue;
            auto [it, fresh] = index.emplace(h, out.size());
            if (fresh)
                out.push_back({h->path(), hit});
            else
                out[it->second].rect = unite(out[it->second].rect, hit);
        }
    }
    for (int i = 0; i < g->childCount(); ++i) collect(g->child(i), out, index);
}

// Every breach of the two rules on screen now: control path -> what is wrong.
std::map<std::string, std::string> breachesNow() {
    std::vector<Control> controls;
    std::map<GameObject*, size_t> index;
    Runtime::current().scenes().forEachRoot([&](GameObject* root) { collect(root, controls, index); });
    std::map<std::string, std::string> out;
    for (const Control& c : controls) {
        const Rect& r = c.rect;
        if (r.width < 1 || r.height < 1) continue;  // shrunk to nothing: nothing there to hit
        std::ostringstream why;
        if (r.y < kBottomEdge - kSlack) why << " reaches y=" << std::lround(r.y) << " (bottom 8% ends at 86)";
        if (r.width < kMinControl - kSlack || r.height < kMinControl - kSlack)
            why << " is " << std::lround(r.width) << "x" << std::lround(r.height) << " (at least 96x96)";
        if (!why.str().empty()) out[c.path] = why.str();
    }
    return out;
}

std::string breaches(const std::string& where) {
    std::string out;
    for (const auto& [path, why] : breachesNow()) out += where + ": " + path + why + "\n";
    return out;
}

// A running game moves and scales its pieces (a toy pops in from nothing, flies to a friend): a
// breach counts when the same control stays in breach for a second, which no pop-in or flight does.
class SteadyBreaches {
public:
    static constexpr int kSamples = 5;  // 0.25 s apart
    void sample(const std::string& where) {
        auto now = breachesNow();
        for (auto it = runs_.begin(); it != runs_.end();) it = now.count(it->first) ? std::next(it) : runs_.erase(it);
        for (const auto& [path, why] : now)
            if (++runs_[path] == kSamples)
                found_ += where + " at " + std::to_string(int(Time::time())) + " s: " + path + why + "\n";
    }
    void reset() { runs_.clear(); }
    const std::string& found() const { return found_; }

private:
    std::map<std::string, int> runs_;
    std::string found_;
};

struct Layout : ::testing::Test {
    testing_support::TestRuntime t{"layout"};
    void SetUp() override { Registrations::runAll(t.runtime); }
    void load(const std::string& scene, double settle) {
        t.runtime.scenes().loadSceneNow(scene);
        t.frames(1);
        t.seconds(settle);
    }
};

// Developer scenes are not shown to a child; every other registered scene is checked, so a new
// scene is covered without touching this test.
TEST_F(Layout, EverySceneKeepsControlsLargeAndOffTheBottomEdge) {
    const std::set<std::string> devScenes = {"RenderTest", "ParentsPanel", "ParentsSends"};
    std::string found;
    for (const std::string& name : t.runtime.scenes().sceneNames()) {
        if (devScenes.count(name) || name == "GamePlay") continue;  // GamePlay: per game below
        load(name, 8);                                              // past the menu's title sequence
        found += breaches(name);
    }
    EXPECT_EQ(found, "");
}

TEST_F(Layout, EveryGameAndItsPanelsKeepTheRules) {
    load("Menu", 1);
    std::string found;
    for (const auto& row : Game::Scripts::Manager::All::GameTable::Rows()) {
        const std::string key = row.key.str();
        GameManager::Instance()->SetGameLevel(row.key);
        load("GamePlay", 1);
        // While the game runs: its pieces arrive, are played with and leave.
        SteadyBreaches steady;
        for (int i = 0; i < 120; ++i) {
            steady.sample(key);
            t.seconds(0.25);
        }
        found += steady.found();
        if (LevelManager* lm = LevelManager::Instance()) {
            lm->ShowMenuSelectGame();
            t.seconds(1);
            found += breaches(key + " game select");
            lm->HideMenuSelectGame();
            lm->FinishGame();
            t.seconds(3);
            found += breaches(key + " finish menu");
        }
    }
    EXPECT_EQ(found, "");
}

TEST_F(Layout, TheGrownUpsScreensKeepTheRulesToo) {
    load("Menu", 8);
    ParentalGate::RunIfAdult([] {});
    t.seconds(0.5);
    std::string found = breaches("Parental Gate");
    ParentalGate::Current()->Close();
    t.frames(2);
    ParentsPanel* p = ParentsPanel::Open();
    ASSERT_TRUE(p);
    t.frames(2);
    found += breaches("Parents Panel");
    p->OpenSends();
    t.frames(2);
    found += breaches("Parents Sends");
    EXPECT_EQ(found, "");
}

}  // namespace
