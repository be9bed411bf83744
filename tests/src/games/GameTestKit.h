#pragma once
// What the mini-game tests share: the whole content set up on a headless runtime, the gameplay
// scene opened on a level key, a record of every sound the audio manager starts, and a run-until
// helper on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/frame/AudioManager.h"
#include "src/frame/GameManager.h"
#include "src/frame/LevelManager.h"
#include "src/frame/ScoreManager.h"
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
inline void openLevel(testing_support::TestRuntime& t, SoundLog& sounds, const std::string& level) {
    engine::Registrations::runAll(t.runtime);
    t.runtime.service<engine::AudioSystem>().setDevice(&sounds);
    t.runtime.scenes().loadSceneNow("Menu");
    t.frames(1);
    Game::Scripts::Manager::All::GameManager::SetNextGame(level);
    Game::Scripts::Manager::All::GameManager::NextLevel();
    t.seconds(0.5);
}

inline bool finishMenuShown() {
    auto* lm = Game::Scripts::Manager::GAMEPLAY::LevelManager::Instance();
    return lm && lm->_menuFinish && lm->_menuFinish->activeInHierarchy();
}

}  // namespace games_test
