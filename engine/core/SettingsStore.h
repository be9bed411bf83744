#pragma once
// Small persistent key/value store (integers, floats, strings) in the data folder. Every change is
// written at once, atomically. A corrupt file is moved aside and the store starts empty. Main
// thread only (checked, MainThread.h).
#include <map>
#include <string>
#include <variant>

#include "engine/core/Runtime.h"

namespace engine {

class SettingsStore : public Service {
public:
    static int getInt(const std::string& key, int fallback = 0);
    static float getFloat(const std::string& key, float fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = "");
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    static std::string filePath();

private:
    using Value = std::variant<int, float, std::string>;
    static SettingsStore& store();
    void load();
    void save();
    bool loaded_ = false;
    std::map<std::string, Value> values_;
};

}  // namespace engine
