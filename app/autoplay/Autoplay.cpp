/*
 * Plays the game as a bot, one step per tick, through the same pointer input a script uses. Each
 * tick deals with adverts first, then either presses Play on the menu or follows the gameplay
 * scene. There a strategy chosen by the game's row makes the moves until the Next button shows. A
 * scene-load listener raises a flag that marks the start of each game, and taps wait until the
 * finger is idle and the current rest is over. The run ends by setting finished_, with an exit
 * code of 1 on failure.
 */
#include "app/autoplay/Autoplay.h"

#include <cstdio>

#include "app/autoplay/FrameView.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/ads/house/AdsFormatBase.h"
#include "src/games/GameTable.h"

namespace zubby::autoplay {

using Game::Scripts::Manager::All::GameRow;
using Game::Scripts::Manager::All::GameTable;
using Game::Scripts::Manager::All::LevelKey;

namespace {
// A local static is built on first use, so strategies can register from static initialisers in
// other files whatever order those run in.
std::map<std::string, StrategyFactory>& strategies() {
    static std::map<std::string, StrategyFactory> s;
    return s;
}

// One progress line on stdout: "autoplay: <level> <what> <seconds> s".
void say(const std::string& level, const char* what, double seconds) {
    std::printf("autoplay: %s %s %.1f s\n", level.c_str(), what, seconds);
    std::fflush(stdout);
}
}  // namespace

// The first registration of a name stays, and a second one changes nothing and returns false.
bool registerStrategy(const std::string& name, StrategyFactory factory) {
    return strategies().emplace(name, std::move(factory)).second;
}

std::unique_ptr<GameStrategy> makeStrategy(const std::string& name) {
    auto it = strategies().find(name);
    return it == strategies().end() ? nullptr : it->second();
}

bool hasStrategy(const std::string& name) { return strategies().count(name) > 0; }

double Context::random01() {
    // xorshift: the bot's own draws never touch the game's generator.
    state_ ^= state_ << 13;
    // A state of zero would stay zero for good, since each step only mixes in shifted copies of
    // the state.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The result is at least 0 and below 1, in steps of one millionth.
    return double(state_ % 1000000u) / 1000000.0;
}

// Rests between 0.5 and 1.3 seconds; a draw of 0.5 gives 0.9.
void Context::restLikeAChild() { rest(0.5 + 0.8 * random01()); }

// With 4, about one call in four says yes; with 1, each does. Zero or less turns wrong moves off
// and takes no draw, so the random sequence doesn't move on.
bool Context::wrongMoveNow(int every) { return every > 0 && random01() < 1.0 / every; }

Autoplay::Autoplay(Settings settings) : settings_(settings), ctx_(finger_, settings.seed) {
    // A game starts with each load of the gameplay scene (Next and Replay reload it).
    sceneListener_ = engine::Runtime::current().scenes().subscribeSceneLoaded([this](const std::string& name) {
        // Only a flag is set here; the next gameplay tick does the work.
        if (name == "GamePlay") newGameplayScene_ = true;
    });
}

// The listener captures this, so it must go before the object does. The runtime may already be
// gone at shutdown, hence the check.
Autoplay::~Autoplay() {
    if (engine::Runtime::exists()) engine::Runtime::current().scenes().unsubscribeSceneLoaded(sceneListener_);
}

void Autoplay::fail(const std::string& why) {
    std::printf("autoplay: FAILED: %s\n", why.c_str());
    std::fflush(stdout);
    finished_ = true;
    exitCode_ = 1;
}

// Returns true for as long as a full-screen advert is up, even while it has no close button, so
// the caller keeps its hands off the game beneath.
bool Autoplay::waitOutAdvert() {
    // A child waits for an advert's close button, looks a moment, then presses it.
    auto* network = engine::Runtime::current().findService<engine::ads::AdNetwork>();
    JRB::Ads::Format::AdsFormatBase* house = JRB::Ads::Format::AdsFormatBase::Shown();
    if (!house && (!network || !network->fullScreenShown())) {
        advertSeen_ = false;
        return false;
    }
    // A house advert's close button counts once its count-down allows closing.
    engine::GameObject* close = house ? house->CloseButtonIfCloseable() : network->closeButtonShown();
    if (!close) return true;
    // Runs once per advert, when its button first appears. The flag is cleared when no advert is
    // left.
    if (!advertSeen_) {
        advertSeen_ = true;
        ctx_.restLikeAChild();
        ++advertsClosed_;
        std::printf("autoplay: closing an advert at %.1f s\n", ctx_.now);
    }
    if (finger_.idle() && ctx_.now >= ctx_.restUntil) {
        finger_.tap(engine::ScriptedInput::Target::of(close));
        // Gives the advert time to go away before another tap is tried.
        ctx_.rest(1.0);
    }
    return true;
}

void Autoplay::tick() {
    if (finished_) return;
    ctx_.now = engine::Time::unscaledTime();
    const bool advert = waitOutAdvert();
    const std::string& scene = engine::Runtime::current().scenes().activeSceneName();
    if (scene == "GamePlay") {
        // Called even under an advert, so that a new game, a finish or the time limit is still
        // noticed.
        onGameplay(currentLevelKey(), advert);
        return;
    }
    if (advert) return;
    // Leaving gameplay drops the strategy, as the next game builds its own.
    if (!currentGame_.empty()) {
        currentGame_.clear();
        strategy_.reset();
    }
    if (!finger_.idle() || ctx_.now < ctx_.restUntil) return;
    if (scene == "Menu") {
        if (engine::GameObject* play = playButtonReady()) {
            finger_.tap(engine::ScriptedInput::Target::of(play));
            ctx_.rest(1.0);
        }
    }
}

void Autoplay::onGameplay(const std::string& level, bool handsOff) {
    if (newGameplayScene_) {
        newGameplayScene_ = false;
        currentGame_ = level;
        gameStartedAt_ = ctx_.now;
        finishShown_ = false;
        // The last Next press has now led somewhere, so the run ends with the level it reached.
        if (stopAfterNext_) {
            std::printf("autoplay: next level %s at %.1f s\n", level.c_str(), ctx_.now);
            finished_ = true;
            return;
        }
        ctx_.rest(1.0);
        if (!levelHasGame(level)) {
            say(level, "has no game here; picking GAME1 at", ctx_.now);
            strategy_.reset();
            return;
        }
        // The strategy of the arrangement the game's row plays now.
        const GameRow* row = GameTable::Find(LevelKey(level));
        strategy_ = row ? makeStrategy(row->Chosen().strategy) : nullptr;
        say(level, "started at", ctx_.now);
        if (!strategy_) {
            fail("no strategy for " + level);
            return;
        }
    }
    if (!strategy_ && handsOff) return;
    if (!strategy_) {
        // An empty gameplay scene: a child opens the game-select panel and picks the first game.
        if (!finger_.idle() || ctx_.now < ctx_.restUntil) return;
        // Tried before the menu button, so an open panel is used instead of opened again.
        if (engine::GameObject* pick = gameSelectButton("GAME1")) {
            finger_.tap(engine::ScriptedInput::Target::of(pick));
            ctx_.rest(2.0);
        } else if (engine::GameObject* menu = selectMenuButtonReady()) {
            finger_.tap(engine::ScriptedInput::Target::of(menu));
            ctx_.rest(1.0);
        } else if (ctx_.now - gameStartedAt_ > settings_.gameTimeLimit) {
            fail("could not leave the empty " + level + " scene");
        }
        return;
    }
    // Checked before the time limit, so a game that has reached its finish menu can't fail for
    // being slow.
    if (engine::GameObject* next = nextButtonShown()) {
        // The button stays up for many ticks, but the game must be counted once.
        if (!finishShown_) {
            finishShown_ = true;
            ++finishedGames_;
            say(level, "finished in", ctx_.now - gameStartedAt_);
            // A limit of zero or less means the bot plays on.
            if (settings_.gamesLimit > 0 && finishedGames_ >= settings_.gamesLimit) {
                std::printf("autoplay: %d games finished\n", finishedGames_);
                stopAfterNext_ = true;  // press Next once more, to see where the chain goes
            }
            ctx_.rest(1.5);  // a child looks at the stars first
        }
        if (!handsOff && finger_.idle() && ctx_.now >= ctx_.restUntil) {
            // Replay gives way to Next once the limit is reached, because only Next shows where
            // the chain goes.
            engine::GameObject* replay = settings_.replay && !stopAfterNext_ ? replayButtonShown() : nullptr;
            finger_.tap(engine::ScriptedInput::Target::of(replay ? replay : next));
            ctx_.rest(2.0);
        }
        return;
    }
    // Time spent under adverts counts too, since this comes before the hands-off check.
    if (ctx_.now - gameStartedAt_ > settings_.gameTimeLimit) {
        fail(level + " did not finish within " + std::to_string(int(settings_.gameTimeLimit)) +
             " s; state: " + (strategy_ ? strategy_->describe() : std::string("no strategy")));
        return;
    }
    if (handsOff || !finger_.idle() || ctx_.now < ctx_.restUntil || !strategy_) return;
    strategy_->act(ctx_);
}

}  // namespace zubby::autoplay
