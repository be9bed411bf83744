/*
 * Turns rig JSON into parts, skins and animations that refer to parts by index, and answers
 * lookups on them. Loading goes through a process-wide cache, so players of the same rig share one
 * data object. Parsing reads all parts first, then resolves parents and cuts loops, and only then
 * reads animations, whose keys need the final part indices. Playback samples the key tracks and
 * relies on the ascending times that parsing enforces.
 */
#include "engine/anim/SkeletonData.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

// Times outside the keys hold the first or last value. With keys at 0, 1 and 3, t = 2 finds i = 2
// and a span of 2, so the result lies halfway between the second and third values.
Vec2 KeyTrack::sample(float t) const {
    if (times.empty()) return {};
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    size_t i = 1;
    while (i < times.size() && times[i] < t) ++i;
    float span = times[i] - times[i - 1];
    float f = span > 0 ? (t - times[i - 1]) / span : 1.0f;
    return Vec2::lerp(values[i - 1], values[i], f);
}

namespace {

// Anything but an array starting with two numbers gives the fallback, so a missing field and a
// malformed one are treated alike.
Vec2 vec2(const nlohmann::json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// [[t, v], ...] or [[t, x, y], ...]; keys out of order or malformed are skipped.
KeyTrack readTrack(const nlohmann::json& j, int values) {
    KeyTrack k;
    if (!j.is_array()) return k;
    for (auto& key : j) {
        // A key needs its time plus the requested number of values; further entries are ignored.
        if (!key.is_array() || int(key.size()) < values + 1) continue;
        bool numeric = true;
        for (int i = 0; i <= values; ++i) numeric = numeric && key[i].is_number();
        if (!numeric) continue;
        float t = key[0].get<float>();
        // Equal times are kept and make a step: with times 0, 1, 1, 2, sampling at 1 gives the
        // second key's value, and just after 1 it starts from the third.
        if (!k.times.empty() && t < k.times.back()) continue;
        k.times.push_back(t);
        k.values.push_back(values == 1 ? Vec2{key[1].get<float>(), 0} : Vec2{key[1].get<float>(), key[2].get<float>()});
    }
    return k;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::parse(const std::string& text, const std::string& folder,
                                                  const std::string& source) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // turns into an error line.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("parts") || !j["parts"].is_array()) {
        Log::error("Rig " + source + " is not a rig file");
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    d->folder_ = folder;
    d->name_ = j.value("name", std::string());
    d->size_ = vec2(j.value("size", nlohmann::json()), {0, 0});
    for (auto& p : j["parts"]) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) continue;
        RigPart part;
        part.name = p["name"].get<std::string>();
        part.parent = p.value("parent", std::string());
        part.position = vec2(p.value("position", nlohmann::json()), {0, 0});
        part.pivot = vec2(p.value("pivot", nlohmann::json()), {0.5f, 0.5f});
        part.size = vec2(p.value("size", nlohmann::json()), {0, 0});
        // Without an explicit order a part takes its own index, so such parts draw in file order.
        // Skipped entries do not use up an index.
        part.order = p.value("order", int(d->parts_.size()));
        d->parts_.push_back(std::move(part));
    }
    for (auto& part : d->parts_) {
        // Parents are looked up only once every part is stored, since a parent may come later in
        // the file. A missing parent leaves -1, which hangs the part on the figure's origin.
        part.parentIndex = part.parent.empty() ? -1 : d->findPart(part.parent);
        if (!part.parent.empty() && part.parentIndex < 0)
            Log::warning("Rig " + source + ": part " + part.name + " names a missing parent " + part.parent);
    }
    // A parent chain that loops would never resolve; cut it at the root.
    for (size_t i = 0; i < d->parts_.size(); ++i) {
        int steps = 0;
        for (int p = d->parts_[i].parentIndex; p >= 0; p = d->parts_[p].parentIndex)
            if (++steps > int(d->parts_.size())) {
                Log::warning("Rig " + source + ": part " + d->parts_[i].name + " has a parent loop");
                d->parts_[i].parentIndex = -1;
                break;
            }
    }
    if (j.contains("skins") && j["skins"].is_object())
        for (auto& [skin, map] : j["skins"].items()) {
            if (!map.is_object()) continue;
            // The skin is entered even when its map is empty, so hasSkin accepts it and its parts
            // use the default skin's pictures.
            auto& out = d->skins_[skin];
            for (auto& [part, file] : map.items())
                if (file.is_string()) out[part] = file.get<std::string>();
        }
    if (j.contains("animations") && j["animations"].is_object())
        for (auto& [name, a] : j["animations"].items()) {
            if (!a.is_object()) continue;
            RigAnimation anim;
            anim.name = name;
            // A negative duration becomes 0, which makes the animation count as complete at once.
            anim.duration = std::max(0.0f, a.value("duration", 0.0f));
            if (a.contains("events") && a["events"].is_array())
                for (auto& e : a["events"])
                    if (e.is_number()) anim.events.push_back(e.get<float>());
            if (a.contains("keys") && a["keys"].is_object())
                for (auto& [part, tracks] : a["keys"].items()) {
                    int idx = d->findPart(part);
                    // Keys for a part the rig lacks are dropped, so playback works on indices and
                    // needs no name lookup.
                    if (idx < 0 || !tracks.is_object()) continue;
                    PartKeys& k = anim.keys[idx];
                    if (tracks.contains("rotation")) k.rotation = readTrack(tracks["rotation"], 1);
                    if (tracks.contains("offset")) k.offset = readTrack(tracks["offset"], 2);
                    if (tracks.contains("scale")) k.scale = readTrack(tracks["scale"], 2);
                }
            d->animations_[name] = std::move(anim);
        }
    return d;
}

// The lock is held through reading and parsing, so threads asking for the same rig at once load it
// a single time.
std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& rel) {
    static std::mutex m;
    static std::map<std::string, std::shared_ptr<SkeletonData>> cache;
    std::string path = Application::assetPath(rel);
    std::lock_guard lock(m);
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string error;
    auto text = Files::readText(path, &error);
    if (!text) {
        Log::error("Rig file missing: " + error);
        return nullptr;
    }
    auto slash = rel.find_last_of('/');
    // The folder comes from the relative path, so picture paths stay relative to the assets:
    // "art/a/rig.json" gives "art/a", and a bare file name gives an empty folder.
    std::string folder = slash == std::string::npos ? std::string() : rel.substr(0, slash);
    auto d = parse(*text, folder, path);
    // Failures are not cached, so a later call tries the file again.
    if (d) cache[path] = d;
    return d;
}

// If names repeat, the first part wins.
int SkeletonData::findPart(const std::string& n) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == n) return int(i);
    return -1;
}

// The pointer refers into this object's map, so whoever keeps it must also keep the data alive.
const RigAnimation* SkeletonData::findAnimation(const std::string& n) const {
    auto it = animations_.find(n);
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::skinNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : skins_) out.push_back(k);
    return out;
}

// The fallback works per part, so a skin needs to list only the pictures that differ from the
// default skin. A bad index gives an empty name.
std::string SkeletonData::attachment(const std::string& skin, int part) const {
    if (part < 0 || part >= int(parts_.size())) return {};
    const std::string& pn = parts_[part].name;
    if (auto s = skins_.find(skin); s != skins_.end())
        if (auto f = s->second.find(pn); f != s->second.end()) return f->second;
    if (auto s = skins_.find("default"); s != skins_.end())
        if (auto f = s->second.find(pn); f != s->second.end()) return f->second;
    return {};
}

}  // namespace engine
