#pragma once
// One named clip of the audio manager's list, with the settings its source gets.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Manager::All {

struct Sound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    std::string output;  // mixer group (routing only); may be empty
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  // made at set-up

    // Reads an authored list: [{"name", "clip" (file under assets/audio/), "output", "volume",
    // "pitch", "loop"}, ...]. Unreadable files and entries without a name are logged and skipped.
    static std::vector<Sound> ReadList(const std::string& jsonPath);
};

}  // namespace Game::Scripts::Manager::All
