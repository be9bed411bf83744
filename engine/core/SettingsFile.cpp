/*
 * Turns the settings map into JSON text and back, with each value wrapped in an object whose
 * single key names its type. Reading parses the text without exceptions, then passes each member
 * through entry(), which yields a typed value or a reason, so values and refusals are gathered
 * side by side. Writing covers the same three types and applies the same float test as reading.
 */
#include "engine/core/SettingsFile.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::settings_file {

using nlohmann::json;

// Tested as a double, before narrowing, since converting an out-of-range double to float is
// undefined. 1e39 is finite but above FLT_MAX (about 3.4e38), so it fails; NaN and infinity fail
// isfinite().
bool storableFloat(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

namespace {
// The entry's value, or the reason it is refused.
std::variant<Value, std::string> entry(const json& v) {
    if (!v.is_object() || v.size() != 1) return std::string("not one typed value");
    const std::string& type = v.begin().key();
    const json& val = v.begin().value();
    if (type == "int") {
        // Unsigned goes first because is_number_integer() is also true for unsigned numbers, and a
        // huge one read as int64_t could wrap into range. 2147483648, one past INT_MAX, is refused
        // here.
        if (val.is_number_unsigned()) {
            auto u = val.get<uint64_t>();
            if (u > uint64_t(INT_MAX)) return std::string("an integer out of range");
            return Value(int(u));
        }
        if (val.is_number_integer()) {
            auto i = val.get<int64_t>();
            if (i < INT_MIN || i > INT_MAX) return std::string("an integer out of range");
            return Value(int(i));
        }
        return std::string("not an integer");
    }
    if (type == "float") {
        if (!val.is_number()) return std::string("not a number");
        double d = val.get<double>();
        if (!storableFloat(d)) return std::string("a float out of range");
        return Value(float(d));
    }
    if (type == "string") {
        if (!val.is_string()) return std::string("not a string");
        return Value(val.get<std::string>());
    }
    return std::string("an unknown type");
}
}  // namespace

std::optional<Parsed> parse(const std::string& text, std::string& why) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    Parsed out;
    for (auto& [key, v] : doc.items()) {
        auto e = entry(v);
        if (auto* value = std::get_if<Value>(&e))
            out.values[key] = std::move(*value);
        else
            out.refused.push_back("\"" + key + "\": " + std::get<std::string>(e));
    }
    return out;
}

std::string serialise(const Values& values) {
    json doc = json::object();
    for (auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v)) {
            // doc[key] is touched only after the test, as indexing alone would create a null
            // member.
            if (storableFloat(*f)) doc[key] = {{"float", *f}};
        } else
            doc[key] = {{"string", std::get<std::string>(v)}};
    }
    // Invalid UTF-8 in a stored string is written replaced, never thrown out of a save.
    return doc.dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine::settings_file
