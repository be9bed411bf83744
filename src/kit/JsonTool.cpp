/*
 * Indents compact JSON text and writes JSON text into the data folder. FormatJson makes one pass
 * over the characters without parsing, so it expects valid compact input. Both save methods share
 * jsonFilePath, which turns the caller's path into a full one or returns an empty string as the
 * sign of refusal.
 */
#include "src/kit/JsonTool.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace JRB::Common {

std::string JsonTool::FormatJson(const std::string& str) {
    std::string out;
    out.reserve(str.size() * 2);
    int depth = 0;
    bool inString = false;
    auto newline = [&] {
        out += '\n';
        for (int i = 0; i < depth; ++i) out += INDENT_STRING;
    };
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        switch (c) {
            case '"': {
                out += c;
                size_t backslashes = 0;
                // One backslash before a quote makes the quote part of the string; two are an
                // escaped backslash, so the quote ends the string. Only an even count toggles the
                // state.
                for (size_t k = i; k > 0 && str[k - 1] == '\\'; --k) ++backslashes;
                if (backslashes % 2 == 0) inString = !inString;
                break;
            }
            case '{':
            case '[':
                out += c;
                if (!inString) {
                    ++depth;
                    newline();
                }
                break;
            case '}':
            case ']':
                if (!inString) {
                    // Depth drops before the line break, so the closing bracket lines up with the
                    // line that opened it.
                    --depth;
                    newline();
                }
                out += c;
                break;
            case ',':
                out += c;
                if (!inString) newline();
                break;
            case ':':
                out += c;
                if (!inString) out += ' ';
                break;
            default:
                out += c;
        }
    }
    return out;
}

static std::string jsonFilePath(const std::string& path) {
    std::string rel = path;
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    // Checked after the leading slashes are gone and with the extension added, as the file will be
    // named.
    if (!engine::Files::isSafeShortPath(rel + ".json")) {
        engine::Log::error("JsonTool: refused the path \"" + path + "\": it would leave the data folder");
        return {};
    }
    return engine::Application::persistentDataPath() + "/" + rel + ".json";
}

bool JsonTool::CreateJsonFile(const std::string& path, const std::string& jsonString) {
    return SaveJson(path, jsonString);
}

bool JsonTool::SaveJson(const std::string& path, const std::string& jsonString) {
    std::string full = jsonFilePath(path);
    if (full.empty()) return false;
    std::string error;
    if (engine::Files::writeTextAtomic(full, jsonString, &error)) return true;
    engine::Log::error("JsonTool: cannot write " + full + ": " + error);
    return false;
}

}  // namespace JRB::Common
