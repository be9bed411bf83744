#pragma once
// Numbers of settings assets and stored files, read with their range checked. A value of the
// wrong kind or outside [min, max] (a negative size limit, 1e39 where an int is wanted) keeps the
// default and logs one warning naming the asset and the key; an absent key keeps it silently.
// Never converts a number that does not fit (no float-to-int overflow).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::json_fields {

int64_t boundedInt(const nlohmann::json& j, const char* key, int64_t fallback, int64_t min, int64_t max,
                   const std::string& owner);
double boundedNumber(const nlohmann::json& j, const char* key, double fallback, double min, double max,
                     const std::string& owner);

}  // namespace engine::json_fields
