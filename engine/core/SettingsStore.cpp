/*
 * Keeps the settings in a map that is read from disk on first use and written back whole after
 * changes. The static accessors go through store(), which checks the thread, takes the current
 * runtime's instance and loads it once. Setters update the map first and then call save(), so a
 * failed write is logged while the new value still serves later reads in that runtime.
 */
#include "engine/core/SettingsStore.h"

#include <chrono>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SettingsFile.h"

namespace engine {

std::string SettingsStore::filePath() { return Application::persistentDataPath() + "/settings.json"; }

SettingsStore& SettingsStore::store() {
    threads::expectMainThread("the settings store");
    SettingsStore& s = Runtime::current().service<SettingsStore>();
    if (!s.loaded_) s.load();
    return s;
}

void SettingsStore::load() {
    // Set before reading, so a missing or broken file is tried once and not again on every access.
    loaded_ = true;
    std::string path = filePath();
    std::string error;
    auto text = Files::readText(path, &error);
    if (!text) {
        // None yet is the first run; one that is there but cannot be read is reported.
        if (std::error_code ec; std::filesystem::exists(path, ec))
            Log::error("Settings store: " + error + "; starting with defaults");
        return;
    }
    std::string why;
    auto parsed = settings_file::parse(*text, why);
    if (!parsed) {
        // The clock count gives each corrupt file its own name. The file is moved because the next
        // save() writes to the original path.
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        std::string aside = path + ".corrupt-" + std::to_string(stamp);
        Files::rename(path, aside);
        Log::error("Settings file " + path + " is corrupt (" + why + "); kept as " + aside +
                   ", starting with defaults");
        return;
    }
    // Refused entries never enter values_, so the next save() leaves them out of the file too.
    for (const std::string& r : parsed->refused)
        Log::error("Settings store: refused the entry " + r + "; it keeps its default");
    values_ = std::move(parsed->values);
}

void SettingsStore::save() {
    std::string error;
    if (!Files::writeTextAtomic(filePath(), settings_file::serialise(values_), &error))
        Log::error("Settings not saved: " + error);
}

int SettingsStore::getInt(const std::string& key, int fallback) {
    auto& v = store().values_;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    // The stored type must match exactly: after setFloat("k", 3), getInt("k", 7) gives 7, with no
    // conversion.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) {
    auto& v = store().values_;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) {
    auto& v = store().values_;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void SettingsStore::setInt(const std::string& key, int value) {
    store().values_[key] = value;
    store().save();
}
void SettingsStore::setFloat(const std::string& key, float value) {
    // Refused before the map changes, so the earlier value stays; serialise() would otherwise
    // leave the key out of the file silently.
    if (!settings_file::storableFloat(value)) {
        Log::error("Settings store: refused " + std::to_string(value) + " for \"" + key + "\": not a finite number");
        return;
    }
    store().values_[key] = value;
    store().save();
}
void SettingsStore::setString(const std::string& key, const std::string& value) {
    store().values_[key] = value;
    store().save();
}
bool SettingsStore::hasKey(const std::string& key) { return store().values_.count(key) > 0; }
void SettingsStore::deleteKey(const std::string& key) {
    // erase() returns 0 for an absent key, which spares a needless write.
    if (store().values_.erase(key)) store().save();
}
void SettingsStore::deleteAll() {
    store().values_.clear();
    store().save();
}

}  // namespace engine
