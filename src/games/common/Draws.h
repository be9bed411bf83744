#pragma once
// Random draws the mini-games make from authored lists. Each draw takes only from what is left and
// stops with an error line when nothing left fits, so bad authored data gives a short round instead
// of a loop that never ends.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Game::Scripts::Common {

// Moves a random entry out of a non-empty `from` and returns it.
template <class T>
T TakeRandom(std::vector<T>& from) {
    size_t pick = size_t(engine::Random::range(0, int(from.size())));
    T taken = from[pick];
    from.erase(from.begin() + long(pick));
    return taken;
}

// Moves up to `wanted` entries (rounded down to whole pairs) out of `candidates` as pairs: a random
// entry that still has a partner among the candidates, then its first partner. Entries without a
// partner are never drawn. `who` names the caller in the error line.
template <class T, class Same>
std::vector<T> DrawPairs(std::vector<T>& candidates, size_t wanted, Same same, const std::string& who) {
    std::vector<T> chosen;
    std::vector<size_t> fits;
    while (chosen.size() + 2 <= wanted) {
        fits.clear();
        for (size_t i = 0; i < candidates.size(); ++i)
            for (size_t j = 0; j < candidates.size(); ++j)
                if (i != j && same(candidates[i], candidates[j])) {
                    fits.push_back(i);
                    break;
                }
        if (fits.empty()) {
            engine::Log::error(who + ": only " + std::to_string(chosen.size()) + " of " + std::to_string(wanted) +
                               " items could be drawn in pairs");
            break;
        }
        size_t first = fits[size_t(engine::Random::range(0, int(fits.size())))];
        T a = candidates[first];
        candidates.erase(candidates.begin() + long(first));
        auto partner = std::find_if(candidates.begin(), candidates.end(), [&](const T& c) { return same(a, c); });
        T b = *partner;
        candidates.erase(partner);
        chosen.push_back(a);
        chosen.push_back(b);
    }
    return chosen;
}

// Moves entries out of `pool` until `keys` holds `wanted` distinct keys: each draw is a random entry
// whose key is not yet in `keys`. Appends the drawn entries to `drawn` and their keys to `keys`.
// Returns false (after an error line) when nothing left has a new key; `what` names the keys there.
template <class T, class K, class KeyOf>
bool DrawDistinct(std::vector<T>& pool, size_t wanted, std::vector<K>& keys, std::vector<T>& drawn, KeyOf keyOf,
                  const std::string& who, const std::string& what = "colours") {
    std::vector<size_t> fits;
    while (keys.size() < wanted) {
        fits.clear();
        for (size_t i = 0; i < pool.size(); ++i)
            if (std::find(keys.begin(), keys.end(), keyOf(pool[i])) == keys.end()) fits.push_back(i);
        if (fits.empty()) {
            engine::Log::error(who + ": only " + std::to_string(keys.size()) + " of " + std::to_string(wanted) +
                               " distinct " + what + " are left to draw");
            return false;
        }
        size_t pick = fits[size_t(engine::Random::range(0, int(fits.size())))];
        keys.push_back(keyOf(pool[pick]));
        drawn.push_back(pool[pick]);
        pool.erase(pool.begin() + long(pick));
    }
    return true;
}

}  // namespace Game::Scripts::Common
