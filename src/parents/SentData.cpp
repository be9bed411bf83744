#include "src/parents/SentData.h"

#include <cctype>

namespace Game::Scripts::Parents {

namespace {

// Matches name against pattern from the given positions; <n> takes one or more digits, <word>
// any run (possibly empty) of lower-case letters, digits and underscores.
bool match(std::string_view p, std::string_view s) {
    if (p.empty()) return s.empty();
    if (p.starts_with("<n>")) {
        size_t k = 0;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
            ++k;
            if (match(p.substr(3), s.substr(k))) return true;
        }
        return false;
    }
    if (p.starts_with("<word>")) {
        for (size_t k = 0;; ++k) {
            if (match(p.substr(6), s.substr(k))) return true;
            if (k >= s.size()) return false;
            const char c = s[k];
            if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                  c == '_'))
                return false;
        }
    }
    return !s.empty() && p.front() == s.front() && match(p.substr(1), s.substr(1));
}

}  // namespace

bool IsListedEvent(std::string_view name) {
    for (const SentEvent& e : kAnalyticsEvents)
        if (match(e.pattern, name)) return true;
    return false;
}

}  // namespace Game::Scripts::Parents
