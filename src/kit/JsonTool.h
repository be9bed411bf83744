#pragma once
// Plain records to indented JSON text and back. Records give to_json/from_json (nlohmann);
// ZUBBY_JSON_RECORD(Type, members...) defines both so that members are written in declared order
// and read tolerantly: ReadField keeps a member's default when the key is missing or of another
// type, and reads a number or bool into a string member as its text (servers send "code": 0
// where a record declares a string). Unknown keys are ignored.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace JRB::Common {

class JsonTool {
public:
    static constexpr const char* INDENT_STRING = "    ";

    template <class T>
    static std::string SerializeObject(const T& obj) {
        if constexpr (requires(nlohmann::ordered_json & j, const T& t) { to_json(j, t); }) {
            nlohmann::ordered_json j = obj;
            return FormatJson(dump(j));
        } else {
            nlohmann::json j = obj;
            return FormatJson(dump(j));
        }
    }

    // None (logged) when the text is not JSON or does not fit T.
    template <class T>
    static std::optional<T> DeserializeObject(const std::string& st) {
        auto j = nlohmann::json::parse(st, nullptr, false);
        if (j.is_discarded()) {
            engine::Log::error("JsonTool: not valid JSON (" + std::to_string(st.size()) + " bytes)");
            return std::nullopt;
        }
        try {
            T value{};
            from_json(j, value);
            return value;
        } catch (const std::exception& e) {
            engine::Log::error(std::string("JsonTool: JSON does not fit the record: ") + e.what());
            return std::nullopt;
        }
    }

    template <class T>
    static void ReadField(const nlohmann::json& j, const char* key, T& out) {
        if (!j.is_object()) return;
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if constexpr (std::is_same_v<T, std::string>) {
            if (it->is_string())
                out = it->template get<std::string>();
            else if (it->is_number() || it->is_boolean())
                out = it->dump();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (it->is_boolean()) out = it->template get<bool>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (it->is_number()) out = it->template get<T>();
        } else {
            try {
                out = it->template get<T>();
            } catch (const std::exception&) {
                // Keeps the default, as for any other mismatch.
            }
        }
    }

    // The indented form of compact JSON text; strings (escaped quotes included) are left as they are.
    static std::string FormatJson(const std::string& str);

    // Writes to the data folder + path + ".json" (path starts with "/"); false (logged) on failure
    // or for a path that would leave the folder.
    static bool CreateJsonFile(const std::string& path, const std::string& jsonString);
    static bool SaveJson(const std::string& path, const std::string& jsonString);

private:
    template <class J>
    static std::string dump(const J& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace JRB::Common

#define ZUBBY_JSON_WRITE_MEMBER(v1) nlohmann_json_j[#v1] = nlohmann_json_t.v1;
#define ZUBBY_JSON_READ_MEMBER(v1) ::JRB::Common::JsonTool::ReadField(nlohmann_json_j, #v1, nlohmann_json_t.v1);
// Inside a record: to_json in declared member order (for json and ordered_json) and a tolerant from_json.
#define ZUBBY_JSON_RECORD(Type, ...)                                                                                 \
    template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    friend void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZUBBY_JSON_WRITE_MEMBER, __VA_ARGS__))                              \
    }                                                                                                                \
    friend void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZUBBY_JSON_READ_MEMBER, __VA_ARGS__))                               \
    }
