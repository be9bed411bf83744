#include "engine/core/ParseNumber.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

bool parseDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
#else
    // The browser build's libc++ has no floating-point from_chars; its C library has no locales.
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string_view::npos)
        return false;
    const std::string copy(text);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = v;
    return true;
#endif
}

}  // namespace engine
