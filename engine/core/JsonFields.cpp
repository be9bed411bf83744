/*
 * Takes one number out of a JSON object and hands it back only when its kind and range fit;
 * otherwise the caller gets its own fallback. Both readers return quietly for a non-object or an
 * absent key, and share one warning path for a value that is present but unusable. The fallback
 * itself is not checked against the range.
 */
#include "engine/core/JsonFields.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::json_fields {

namespace {
template <class T>
std::string text(T v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void refuse(const nlohmann::json& v, const char* key, const std::string& owner, const std::string& range,
            const std::string& kept) {
    // The replace handler keeps dump() from throwing on a string with invalid UTF-8, so such a
    // value still ends in a warning.
    std::string shown = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    Log::warning(owner + ": refused " + key + " = " + shown + " (allowed " + range + "); kept " + kept);
}
}  // namespace

int64_t boundedInt(const nlohmann::json& j, const char* key, int64_t fallback, int64_t min, int64_t max,
                   const std::string& owner) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const nlohmann::json& v = *it;
    bool ok = false;
    int64_t out = 0;
    // Unsigned values are tested first because is_number_integer() is true for them too, and 2^63
    // read as int64_t would wrap negative.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        ok = u <= uint64_t(INT64_MAX) && int64_t(u) >= min && int64_t(u) <= max;
        out = int64_t(u);
    } else if (v.is_number_integer()) {
        out = v.get<int64_t>();
        ok = out >= min && out <= max;
    } else if (v.is_number_float()) {
        // A whole float is accepted (4194304.0); its range is checked before any conversion.
        double d = v.get<double>();
        // The 9.0e18 limit matters when max is INT64_MAX: double(max) rounds up to 2^63, which
        // would pass the last test and overflow the cast.
        ok = std::isfinite(d) && std::fabs(d) < 9.0e18 && d == std::floor(d) && d >= double(min) && d <= double(max);
        if (ok) out = int64_t(d);
    }
    if (ok) return out;
    refuse(v, key, owner, text(min) + " to " + text(max), text(fallback));
    return fallback;
}

double boundedNumber(const nlohmann::json& j, const char* key, double fallback, double min, double max,
                     const std::string& owner) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const nlohmann::json& v = *it;
    if (v.is_number()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d >= min && d <= max) return d;
    }
    refuse(v, key, owner, text(min) + " to " + text(max), text(fallback));
    return fallback;
}

}  // namespace engine::json_fields
