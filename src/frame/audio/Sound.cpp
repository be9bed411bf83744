/*
 * Turns a JSON array into Sound entries in file order. An unreadable file or a root that is not a
 * list gives an empty result. The source of each entry stays unset, since the audio manager makes
 * it later.
 */
#include "src/frame/audio/Sound.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Game::Scripts::Manager::All {

std::vector<Sound> Sound::ReadList(const std::string& jsonPath) {
    std::vector<Sound> out;
    std::string error;
    auto text = engine::Files::readText(jsonPath, &error);
    if (!text) {
        engine::Log::error("Sound list missing: " + error);
        return out;
    }
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        engine::Log::error("Sound list is not a JSON list: " + jsonPath);
        return out;
    }
    for (auto& e : j) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            engine::Log::warning("Sound list " + jsonPath + ": an entry without a name is skipped");
            continue;
        }
        Sound s;
        s.name = e["name"].get<std::string>();
        // Without a "clip" field, an entry named Hello loads audio/Hello.wav.
        std::string file = e.value("clip", s.name + ".wav");
        // Clip files live directly under assets/audio/; anything that would leave it is refused.
        if (file.empty() || file.find("..") != std::string::npos || file.front() == '/') {
            // The entry is still added, only without a clip, so a lookup by its name succeeds.
            engine::Log::warning("Sound " + s.name + ": clip name '" + file + "' refused");
        } else {
            s.clip = engine::AudioClip::load("audio/" + file);
        }
        // Fields read before a failure keep their values: a text in "pitch" leaves the volume as
        // read, with pitch at 1 and loop at false.
        try {
            s.output = e.value("output", std::string());
            s.volume = e.value("volume", 1.0f);
            s.pitch = e.value("pitch", 1.0f);
            s.loop = e.value("loop", false);
        } catch (const nlohmann::json::exception&) {
            engine::Log::warning("Sound " + s.name + ": settings of the wrong type, defaults used");
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace Game::Scripts::Manager::All
