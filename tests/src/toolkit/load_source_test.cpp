/*
 * Loads settings, templates and sprite lists by bare name through LoadSource::LoadObject, whose
 * type argument selects the kind of asset. The fixture writes its JSON files into a temporary
 * resources folder first and then starts a runtime on that folder. A name that is not found gives
 * an empty result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/toolkit/LoadSource.h"
#include "support/TestRuntime.h"

using JRB::Common::LoadSource;

namespace {

struct Tuning {
    float speed = 1;
    int count = 2;
    // The current member is passed as the fallback, so a key missing from the JSON leaves the
    // default in place.
    friend void from_json(const nlohmann::json& j, Tuning& t) {
        t.speed = j.value("speed", t.speed);
        t.count = j.value("count", t.count);
    }
};

class LoadSourceTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture is still being built; the files must be on disk
    // before the runtime receives the folder.
    static engine::RuntimeOptions options() {
        engine::RuntimeOptions o;
        o.resourcesDir = testing_support::makeTempDir("load-source");
        std::filesystem::create_directories(o.resourcesDir + "/settings");
        engine::Files::writeTextAtomic(o.resourcesDir + "/settings/Tuning.json", R"({"speed": 2.5})");
        engine::Files::writeTextAtomic(o.resourcesDir + "/settings/Icons.json",
                                       R"({"spriteArr": ["art/ui/btn_close.svg", "art/ui/nope.svg"]})");
        return o;
    }
    // The fixture's members outlive TearDown, so the runtime can still be asked for the path here.
    void TearDown() override { std::filesystem::remove_all(t.runtime.options().resourcesDir); }
    testing_support::TestRuntime t{"load-source", options()};
};

TEST_F(LoadSourceTest, SettingsAssetsByName) {
    auto tuning = LoadSource::LoadObject<Tuning>("Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->count, 2) << "missing members keep their defaults";
    EXPECT_FALSE(LoadSource::LoadObject<Tuning>("Absent"));
}

TEST_F(LoadSourceTest, TemplatesByName) {
    t.runtime.templates().define("Popup", [](engine::GameObject* s) { return engine::GameObject::create("Popup", s); });
    auto ref = LoadSource::LoadObject<engine::TemplateRef>("Popup");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->name, "Popup");
    EXPECT_FALSE(LoadSource::LoadObject<engine::TemplateRef>("Missing"));
}

TEST_F(LoadSourceTest, SpriteListKeepsTheSpritesThatLoad) {
    engine::LogCapture log;
    auto list = LoadSource::LoadObject<LoadSource::SpriteArr>("Icons");
    ASSERT_TRUE(list);
    // An assert, because the next line indexes the list and would read past its end if nothing had
    // loaded.
    ASSERT_EQ(list->spriteArr.size(), 1u);
    EXPECT_EQ(list->spriteArr[0]->name, "btn_close");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "nope"));
}

}  // namespace
