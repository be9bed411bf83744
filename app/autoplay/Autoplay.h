#pragma once
// The autoplay player: plays the game as a child would. It may read game state to choose a move,
// but it acts only through pointer input (taps, drags along a path with intermediate moves), waits
// between moves like a child, and now and then makes a wrong move so the wrong paths run too.
// It presses Play, plays every mini-game that has a strategy, presses Next on each finish menu and
// prints one line per game started and finished. Settings::replay makes it play one game again and again.
// An advert that covers the screen is closed as a child would: once its close button has appeared,
// after a short look.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/headless/ScriptedInput.h"

namespace zubby::autoplay {

// What a strategy may use: the finger, the clock, and the bot's own randomness (seeded apart from
// the game's generator, so the bot does not change the game's draws).
class Context {
public:
    engine::ScriptedInput& finger;
    double now = 0;
    // Pause before the next move, in real seconds.
    void rest(double seconds) { restUntil = now + seconds; }
    // A child-like pause between moves: 0.5 to 1.3 s.
    void restLikeAChild();
    // True about once in `every` calls: time for a wrong move.
    bool wrongMoveNow(int every = 6);
    double random01();

    explicit Context(engine::ScriptedInput& f, unsigned seed) : finger(f), state_(seed ? seed : 1) {}
    double restUntil = 0;

private:
    unsigned state_;
};

class GameStrategy {
public:
    virtual ~GameStrategy() = default;
    // Called when the finger is free and the rest is over; makes at most one move.
    virtual void act(Context& ctx) = 0;
    // One line on what the game is waiting for, printed when the game takes too long.
    virtual std::string describe() const = 0;
};

// Strategies register under a name from their own files (AUTOPLAY_STRATEGY); a game's row in the
// game table names the strategy that plays it.
using StrategyFactory = std::function<std::unique_ptr<GameStrategy>()>;
bool registerStrategy(const std::string& name, StrategyFactory factory);
// A new strategy by that name, or null.
std::unique_ptr<GameStrategy> makeStrategy(const std::string& name);
bool hasStrategy(const std::string& name);

#define AUTOPLAY_CONCAT_INNER(a, b) a##b
#define AUTOPLAY_CONCAT(a, b) AUTOPLAY_CONCAT_INNER(a, b)
#define AUTOPLAY_STRATEGY(name, Type)                                                                      \
    static const bool AUTOPLAY_CONCAT(autoplay_strategy_, __LINE__) = ::zubby::autoplay::registerStrategy( \
        name, [] { return std::unique_ptr<::zubby::autoplay::GameStrategy>(std::make_unique<Type>()); })

struct Settings {
    int gamesLimit = -1;         // stop after this many finished games
    double gameTimeLimit = 300;  // real seconds a game may take before the run fails
    unsigned seed = 1;
    // Press Replay on each finish menu instead of Next (Next after the last of gamesLimit), so one
    // game is played again and again.
    bool replay = false;
};

class Autoplay {
public:
    explicit Autoplay(Settings settings);
    ~Autoplay();
    // Call once per frame, before the frame's input is read.
    void tick();
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

private:
    // handsOff: an advert covers the game; keep count of starts and finishes, make no move.
    void onGameplay(const std::string& level, bool handsOff);
    void fail(const std::string& why);
    // True while a full-screen advert is up (the bot presses its close button once it appears).
    bool waitOutAdvert();
    Settings settings_;
    engine::ScriptedInput finger_;
    Context ctx_;
    std::string currentGame_;
    double gameStartedAt_ = 0;
    int finishedGames_ = 0;
    bool finishShown_ = false;
    std::unique_ptr<GameStrategy> strategy_;
    bool finished_ = false;
    int exitCode_ = 0;
    bool newGameplayScene_ = false;
    bool stopAfterNext_ = false;
    int sceneListener_ = 0;
    bool advertSeen_ = false;
    int advertsClosed_ = 0;
};

}  // namespace zubby::autoplay
