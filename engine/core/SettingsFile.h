#pragma once
// The settings store's file format: one JSON object, each key holding {"int": n}, {"float": x} or
// {"string": "..."}. Reading refuses entries one by one: an entry of the wrong shape, an integer
// that does not fit 32 bits or a float that is not a finite 32-bit number is left out with one
// reason each, so one bad value never costs the others. Only text that is no JSON object at all
// makes the whole file unreadable. Writing never puts out a number JSON cannot hold (inf, nan).
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::settings_file {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

struct Parsed {
    Values values;
    std::vector<std::string> refused;  // one "key": reason per entry left out
};

// None (with `why`) when the text is not a JSON object.
std::optional<Parsed> parse(const std::string& text, std::string& why);
// Entries with a non-finite float are left out.
std::string serialise(const Values& values);
// Finite and within a 32-bit float's range.
bool storableFloat(double v);

}  // namespace engine::settings_file
