#pragma once
// A mini-game that lives only in the tests: a star to tap, one turn a tap; the last turn shows the
// finish menu. It joins the game through its own files and one row of the game table, as a new
// game of the product would: this manager, its template, its autoplay strategy and its row.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/flow/Singleton.h"

namespace stargame {

class StarGameManager : public Game::SceneSingleton<StarGameManager> {
public:
    engine::Ref<engine::Button> _star;  // authored

    engine::GameObject* Star() const { return _star ? _star->gameObject() : nullptr; }
    // A tap on the star: a turn, and the finish menu after the last.
    void Tap();

    void onStart() override;
};

}  // namespace stargame
