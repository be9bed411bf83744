#include "engine/core/SettingsStore.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

using nlohmann::json;

std::string SettingsStore::filePath() { return Application::persistentDataPath() + "/settings.json"; }

SettingsStore& SettingsStore::store() {
    threads::expectMainThread("the settings store");
    SettingsStore& s = Runtime::current().service<SettingsStore>();
    if (!s.loaded_) s.load();
    return s;
}

void SettingsStore::load() {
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
    try {
        json doc = json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, v] : doc.items()) {
            if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry " + key);
            auto entry = v.begin();
            const std::string& type = entry.key();
            const json& val = entry.value();
            if (type == "int" && val.is_number_integer())
                values_[key] = val.get<int>();
            else if (type == "float" && val.is_number())
                values_[key] = val.get<float>();
            else if (type == "string" && val.is_string())
                values_[key] = val.get<std::string>();
            else
                throw std::runtime_error("bad entry " + key);
        }
    } catch (const std::exception& e) {
        values_.clear();
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        std::string aside = path + ".corrupt-" + std::to_string(stamp);
        Files::rename(path, aside);
        Log::error("Settings file " + path + " is corrupt (" + e.what() + "); kept as " + aside +
                   ", starting with defaults");
    }
}

void SettingsStore::save() {
    json doc = json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v))
            doc[key] = {{"float", *f}};
        else
            doc[key] = {{"string", std::get<std::string>(v)}};
    }
    std::string error;
    if (!Files::writeTextAtomic(filePath(), doc.dump(1), &error)) Log::error("Settings not saved: " + error);
}

int SettingsStore::getInt(const std::string& key, int fallback) {
    auto& v = store().values_;
    auto it = v.find(key);
    if (it == v.end()) return fallback;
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
    store().values_[key] = value;
    store().save();
}
void SettingsStore::setString(const std::string& key, const std::string& value) {
    store().values_[key] = value;
    store().save();
}
bool SettingsStore::hasKey(const std::string& key) { return store().values_.count(key) > 0; }
void SettingsStore::deleteKey(const std::string& key) {
    if (store().values_.erase(key)) store().save();
}
void SettingsStore::deleteAll() {
    store().values_.clear();
    store().save();
}

}  // namespace engine
