#pragma once
// What every mini-game does when it first runs: report the level start, stop what still sounds
// from the scene before and start a random gameplay tune. Most games also read whether an
// interstitial can be shown, for its side effect of warming one up.
namespace Game::Scripts::Common {

void StartLevel(int levelOrder, bool warmUpInterstitial);

}  // namespace Game::Scripts::Common
