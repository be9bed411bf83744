#pragma once
// What every playable mini-game does when it first runs: report the level start, warm up an
// interstitial when one is due (reading the ads facade's readiness does that), stop every sound and
// start a random gameplay tune.
namespace Game::Scripts::Common {

void BeginLevel(int levelOrder);

}  // namespace Game::Scripts::Common
