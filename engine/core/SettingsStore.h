#pragma once
// Small persistent key/value store (integers, floats, strings) in the data folder. Every change is
// written at once, atomically. A file that is no JSON object is moved aside and the store starts
// empty; a single entry that does not fit (an integer past 32 bits, a float past a float's range)
// is refused with one line and keeps its default (SettingsFile.h). A non-finite float is never
// stored. Main thread only (checked, MainThread.h).
#include <map>
#include <string>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/core/SettingsFile.h"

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
    using Value = settings_file::Value;
    static SettingsStore& store();
    void load();
    void save();
    bool loaded_ = false;
    std::map<std::string, Value> values_;
};

}  // namespace engine
