/*
 * Checks an id's length, then that each character is alphanumeric or in a short list of extras.
 */
#include "engine/core/StoredIds.h"

#include <cctype>

namespace engine::stored_ids {

namespace {
bool made(const std::string& s, size_t min, size_t max, const char* extra) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s) {
        bool other = false;
        for (const char* e = extra; *e; ++e) other = other || c == *e;
        // The cast matters: isalnum() is undefined for negative values, which bytes above 127 give
        // where char is signed.
        if (!std::isalnum(static_cast<unsigned char>(c)) && !other) return false;
    }
    return true;
}
}  // namespace

bool isDeviceId(const std::string& id) { return made(id, 16, 64, "-_"); }
bool isPushToken(const std::string& token) { return made(token, 16, 4096, ":-_"); }

}  // namespace engine::stored_ids
