#pragma once
// The parental gate: one call for anything a child must not reach alone (store links, app
// launches, the parents' settings):
//
//   ParentalGate::RunIfAdult([url] { Application::openURL(url); });
//   ParentalGate::RunIfAdult(openSettings, [] { /* closed, timed out or failed */ });
//
// The task names two of eight pictures in writing ("hold the FISH, then the BOAT (or both
// together)") in kRounds rounds with fresh pictures and places each time. Either way through a
// round counts:
//   - one pointer (a mouse, or one finger): hold the first named picture for kHoldSeconds, then
//     the second for kHoldSeconds, in the order named; between the two holds the pointer may be
//     up or off the pictures for at most kSwitchSeconds, and a broken second hold starts over
//     from the first picture;
//   - two fingers: one on each picture, held together for kHoldSeconds.
// A preschooler cannot read the names, and a guess is 1 in 28 (together) or 1 in 56 (in order)
// per round:
//   - palm-proof: while more than two fingers are down nothing counts and the hold starts over,
//     until every finger is lifted; a second finger voids a one-pointer hold;
//   - a finger that lands on a picture that was not asked for is a wrong answer: the pictures
//     are shuffled again and nothing counts until every finger is lifted; after kMaxWrong wrong
//     answers the gate closes;
//   - tapping fast gets nowhere, only unbroken holds count;
//   - kTimeoutSeconds of real time without finishing a round, or the close button, cancels.
// While the gate is up the game is frozen (a time freeze) and multi-touch is on; closing it ends
// the freeze, so the scene under it runs at the scale it asks for now (an advert under the gate
// may have closed meanwhile), and puts multi-touch back (also when its scene unloads under it,
// which runs no callback).
// Each round logs the tiles it asks for ("Parental gate: round 1 of 2, hold Tile3 (fish) then
// Tile6 (boat)"), so a scripted run of the real binary can find them; nothing of it is on screen.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Parents {

class ParentalGate : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Parental Gate";
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kTimeoutSeconds = 20.0f;
    static constexpr int kRounds = 2;
    static constexpr int kMaxWrong = 3;
    static constexpr int kFingers = 2;
    // Longest break allowed between the first and the second hold of the one-pointer way: time
    // to lift a finger or move a mouse to the other picture, not to wander about.
    static constexpr float kSwitchSeconds = 1.5f;

    // Runs onPassed only once an adult has done the task; onCancelled (may be empty) when the gate
    // is closed, times out or fails. Only one gate is up at a time: a call while one is up is
    // cancelled at once. Both callbacks run after the gate has restored the time scale.
    static void RunIfAdult(std::function<void()> onPassed, std::function<void()> onCancelled = {});
    // A store page or web address, opened only behind the gate.
    static void OpenURLIfAdult(const std::string& url, std::function<void()> onCancelled = {});
    static ParentalGate* Current();
    static bool IsOpen() { return Current() != nullptr; }

    enum class Outcome { Passed, Closed, TimedOut, Failed };

    // Authored: the picture tiles (raycast images, shuffled each round), the names and art of
    // the pictures they can show (as many or more than tiles), the prompt, the round line, the
    // hold bar's fill (horizontal fill) and the close button.
    std::vector<engine::Ref<engine::Image>> _tiles;
    std::vector<std::string> _pictureNames, _pictureArt;
    engine::Ref<engine::Text> _prompt, _roundText;
    engine::Ref<engine::Image> _holdFill;
    engine::Ref<engine::Button> _btnClose;

    // State a test or bot may read: the tiles asked for this round, progress and counts.
    engine::GameObject* TargetTile(int k) const;
    const std::string& TargetName(int k) const;
    int Round() const { return _round; }
    int WrongAnswers() const { return _wrong; }
    float HeldSeconds() const { return _held; }  // the two-finger hold
    // The one-pointer way: whether the first picture has been held, and the hold under way.
    bool FirstHeld() const { return _seqStep > 0; }
    float PointerHeldSeconds() const { return _seqHeld; }
    bool WaitingForRelease() const { return _waitRelease; }

    // As the close button.
    void Close() { finish(Outcome::Closed); }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void begin(std::function<void()> onPassed, std::function<void()> onCancelled);
    void newRound();
    int tileAt(engine::Vec2 screen) const;
    void finish(Outcome outcome);
    void restore();
    void showHold();
    void advanceOnePointer(int down, int tile, float dt);

    std::function<void()> _onPassed, _onCancelled;
    std::vector<int> _shown;                     // picture index on each tile
    std::array<int, kFingers> _targets{-1, -1};  // tile indices asked for
    int _round = 0, _wrong = 0;
    float _held = 0, _idle = 0;
    int _seqStep = 0;  // 0: first picture not yet held, 1: held, the second is next
    float _seqHeld = 0, _seqGap = 0;
    bool _waitRelease = false, _palmLock = false;
    bool _open = false;  // holds a time freeze while true
    bool _savedMultiTouch = false;
};

const char* ToString(ParentalGate::Outcome o);

}  // namespace Game::Scripts::Parents
