// The parents' panel as authored, with its own pages over it, driven by taps on the headless runtime.
#include <gtest/gtest.h>

#include <string>

#include "content/kit/Kit.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Registrations.h"
#include "src/parents/ParentsPanel.h"
#include "support/TestRuntime.h"

using namespace engine;
using Game::Scripts::Parents::ParentsPanel;
using Target = ScriptedInput::Target;

namespace {

// Taps through the parents' panel and the two pages that open over it, checking which close button
// can be reached. For each page the test finds the panel's close button, opens the page, sees that
// button hidden, closes the page and sees it return with the panel still open. Last it closes the
// panel itself, which must be on top again by then.
TEST(ParentsPanelPages, OnlyTheTopPagesCloseButtonShowsAndClosingItBringsThePanelsBack) {
    testing_support::TestRuntime t{"panel_pages"};
    Registrations::runAll(t.runtime);
    content::kit::camera();
    Input::setMultiTouchEnabled(false);
    ScriptedInput input{t.runtime};
    // Taps are just queued, so each one needs this before its result is checked. The two extra
    // frames let pages open or close.
    auto run = [&] {
        while (!input.idle()) t.frames(1);
        t.frames(2);
    };
    ASSERT_TRUE(ParentsPanel::Open());
    t.frames(1);
    const struct {
        const char* button;
        const char* page;
    } cases[] = {{"Sends", "Parents Sends"}, {"MoreApps", "Parents More Apps"}};
    for (const auto& c : cases) {
        // Found while the panel is on top and kept, so that the same object can be asked about
        // both while it is hidden and after it returns.
        GameObject* panelClose = findObject("Parents Panel/Panel/Close");
        ASSERT_TRUE(panelClose) << c.page;
        input.tap(Target::of(findObject(std::string("Parents Panel/Panel/") + c.button)));
        run();
        GameObject* pageClose = findObject(std::string("Parents Panel/") + c.page + "/Panel/Close");
        ASSERT_TRUE(pageClose) << c.page << " opens";
        EXPECT_FALSE(panelClose->activeInHierarchy()) << c.page << ": the panel's close button is hidden under it";

        input.tap(Target::of(pageClose));
        run();
        EXPECT_FALSE(findObject(std::string("Parents Panel/") + c.page, true)) << c.page << " closes";
        EXPECT_TRUE(panelClose->activeInHierarchy()) << c.page << ": the panel's close button is back";
        // Guards against the tap on the page's close button also reaching the panel and closing
        // both.
        ASSERT_TRUE(ParentsPanel::IsOpen()) << c.page << ": closing the page leaves the panel open";
    }
    input.tap(Target::of(findObject("Parents Panel/Panel/Close")));
    run();
    EXPECT_FALSE(ParentsPanel::IsOpen());
}

}  // namespace
