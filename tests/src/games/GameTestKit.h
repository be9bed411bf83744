#pragma once
// What the mini-game tests share: the whole content set up on a headless runtime, the gameplay
// scene opened on a level key, a record of every sound the audio manager starts, a run-until
// helper on the manual clock, colour checks on the drawn screen, and GameFixture, the fixture a
// game's tests derive from.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/audio/AudioManager.h"
#include "src/frame/flow/GameManager.h"
#include "src/frame/flow/LevelManager.h"
#include "src/frame/flow/ScoreManager.h"
#include "support/TestRuntime.h"

namespace games_test {

// Records the names of the sounds the audio manager starts, in order.
class SoundLog : public engine::AudioDevice {
public:
    std::vector<std::string> played;
    void play(const engine::AudioSource& s) override {
        auto* am = Game::Scripts::Manager::All::AudioManager::Instance();
        if (!am) return;
        for (auto& snd : am->sounds)
            if (snd.source.get() == &s) played.push_back(snd.name);
    }
    void stop(const engine::AudioSource&) override {}
    void pause(const engine::AudioSource&) override {}
    void resume(const engine::AudioSource&) override {}
    void setVolume(const engine::AudioSource&) override {}
    void forget(const engine::AudioSource&) override {}

    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& p : played)
            if (p.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    bool has(const std::string& name) const { return count(name) > 0; }
    void clear() { played.clear(); }
};

// Steps frames until pred holds or `limit` seconds of game time pass; false on time-out.
inline bool runUntil(testing_support::TestRuntime& t, const std::function<bool()>& pred, double limit = 30) {
    for (double s = 0; s < limit; s += 1.0 / 60) {
        if (pred()) return true;
        t.frames(1);
    }
    return pred();
}

// Sets up the content, then opens the gameplay scene on `level` as pressing Play would.
inline void openLevel(testing_support::TestRuntime& t, SoundLog& sounds, Game::Scripts::Manager::All::LevelKey level) {
    engine::Registrations::runAll(t.runtime);
    t.runtime.service<engine::AudioSystem>().setDevice(&sounds);
    t.runtime.scenes().loadSceneNow("Menu");
    t.frames(1);
    Game::Scripts::Manager::All::GameManager::SetNextGame(level);
    Game::Scripts::Manager::All::GameManager::NextLevel();
    t.seconds(0.5);
}

// A game's tests: a fresh runtime with the game opened on its level (the game's draws seeded first),
// the finger that plays it through the real input path, the sounds it starts and its manager `gm`.
// A test class names its runtime's tag, the level and the seed, and may wait in Ready for the game
// to reach the state its tests start from.
template <class Manager>
class GameFixture : public ::testing::Test {
protected:
    GameFixture(const std::string& tag, Game::Scripts::Manager::All::LevelKey level, unsigned seed)
        : t{tag}, level_(level), seed_(seed) {}

    SoundLog sounds;  // outlives the runtime, whose sources tell it they go away
    testing_support::TestRuntime t;
    engine::ScriptedInput input;
    Manager* gm = nullptr;

    void SetUp() override {
        engine::Random::seed(seed_);
        BeforeOpen();
        openLevel(t, sounds, level_);
        gm = Manager::Instance();
        ASSERT_NE(gm, nullptr) << level_ << " has no manager";
        Ready();
    }
    // Settings a test class fixes before the game opens.
    virtual void BeforeOpen() {}
    // Runs once the manager is there.
    virtual void Ready() {}

private:
    Game::Scripts::Manager::All::LevelKey level_;
    unsigned seed_;
};

// The manager on a game template's prototype, with the content set up: what a template test reads.
template <class Manager>
const Manager* PrototypeManager(testing_support::TestRuntime& t, const std::string& templateName) {
    engine::Registrations::runAll(t.runtime);
    const engine::GameObject* proto = t.runtime.templates().prototype(templateName);
    return proto ? proto->getComponent<Manager>() : nullptr;
}

inline bool finishMenuShown() {
    auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance();
    return lm && lm->_menuFinish && lm->_menuFinish->activeInHierarchy();
}

// A pixel of the drawn 1920x1080 screen (from the top left) and the colour the art puts there.
struct Spot {
    int x, y;
    uint32_t rgb;
    const char* what;
};

// Draws the screen as it is now and checks each spot's colour, within 3 levels.
inline void expectDrawnColours(std::span<const Spot> spots) {
    auto picture = engine::SdlOffscreen::create();
    ASSERT_TRUE(picture);
    picture->draw();
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    picture->pixels(rgba, width, height);
    ASSERT_EQ(width, 1920);
    ASSERT_EQ(height, 1080);
    // Spots are where the art puts them on the scene's own 1920x1080; a banner shrinks the scene.
    const engine::Rect scene = engine::Screen::sceneRect();
    for (const Spot& s : spots) {
        const int x = int(scene.x + float(s.x) * scene.width / 1920.0f);
        const int y = int(float(height) - scene.yMax() + float(s.y) * scene.height / 1080.0f);
        const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
        EXPECT_NEAR(p[0], int(s.rgb >> 16 & 255), 3) << s.what;
        EXPECT_NEAR(p[1], int(s.rgb >> 8 & 255), 3) << s.what;
        EXPECT_NEAR(p[2], int(s.rgb & 255), 3) << s.what;
    }
}

}  // namespace games_test
