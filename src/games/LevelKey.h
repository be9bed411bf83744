#pragma once
// A level key: the name of a mini-game ("GAME1" ...) or of a home state ("HOME1", "HOME2"). A small
// value type rather than a bare string, so a key is not mixed up with scene, template or clip names.
// It holds its text inline (at most kMaxLength characters, no allocation); a longer text makes the
// empty key, which names nothing. Whether a key names a game is the game table's answer.
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace Game::Scripts::Manager::All {

class LevelKey {
public:
    static constexpr size_t kMaxLength = 15;

    constexpr LevelKey() = default;
    constexpr explicit LevelKey(std::string_view text) {
        if (text.size() > kMaxLength) return;
        std::copy(text.begin(), text.end(), _text);
        _size = static_cast<unsigned char>(text.size());
    }
    // A literal reads as a key where a key is asked for: SetNextGame("GAME1").
    template <size_t N>
    constexpr LevelKey(const char (&literal)[N]) : LevelKey(std::string_view(literal, N - 1)) {}

    constexpr std::string_view view() const { return {_text, _size}; }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return _size == 0; }

    friend constexpr bool operator==(const LevelKey& a, const LevelKey& b) { return a.view() == b.view(); }
    friend constexpr bool operator<(const LevelKey& a, const LevelKey& b) { return a.view() < b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const LevelKey& k) { return out << k.view(); }

private:
    char _text[kMaxLength] = {};
    unsigned char _size = 0;
};

}  // namespace Game::Scripts::Manager::All
