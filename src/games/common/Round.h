#pragma once
// The end of a mini-game's turn and of its round, shared by the games that count turns.
#include <string>

namespace Game::Scripts::Common {

// Counts the finished turn. True when the round wants another one; otherwise the hand is put away
// and the finish menu opens, and `ended` is set.
bool ScoreTurn(bool& ended);
// Ends the round at once after the error line "<who>: <why>; the round ends" (authored data that
// cannot make another turn): the hand is put away and the finish menu opens, once.
void EndRoundEarly(const std::string& who, const std::string& why, bool& ended);

}  // namespace Game::Scripts::Common
