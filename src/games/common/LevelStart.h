#pragma once
// What every mini-game does when it first runs: report the level start, stop what still sounds
// from the scene before and start its music (the game table's row of the current level says
// which; a random gameplay tune when the level has no row). Most games also read whether an
// interstitial can be shown, for its side effect of warming one up.
namespace Game::Scripts::Common {

void StartLevel(int levelOrder, bool warmUpInterstitial);
// The current level's music, started on its own (games that hold it back until their intro ends).
void PlayGameMusic();

}  // namespace Game::Scripts::Common
