#pragma once
// Reads a whole string as a decimal number, independent of the locale: std::from_chars where the
// standard library has it for floating point, otherwise strtod with from_chars' rules (no leading
// space or '+', no hexadecimal). False unless every character was used.
#include <string_view>

namespace engine {

bool parseDouble(std::string_view text, double& out);

}  // namespace engine
