/*
 * Keeps each source's playback state and passes changes to the output device when one is set.
 * Sources join the AudioSystem list on creation and leave it on destruction; in between, the
 * system's frame hook advances them. The controls update the source before calling the device,
 * which receives the source itself and so can read the new state.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::load(const std::string& rel) {
    static std::mutex m;
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    std::string path = Application::assetPath(rel);
    // Held while the file is read too, so two threads asking for one path share a single clip.
    std::lock_guard lock(m);
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    auto slash = rel.find_last_of('/');
    std::string file = slash == std::string::npos ? rel : rel.substr(slash + 1);
    // "audio/Button.wav" gives "Button"; a name without a dot is kept whole.
    clip->name = file.substr(0, file.find_last_of('.'));
    double len = fileLength(path);
    if (len < 0) {
        Log::error("Audio clip missing or not a WAV or Ogg Vorbis file: " + path);
    } else {
        clip->length = len;
        clip->valid = true;
    }
    // Failed clips are cached as well, so a missing file is read and logged once per path.
    cache[path] = clip;
    return clip;
}

AudioSystem::AudioSystem() {
    hook_ = Runtime::current().addHook(FramePhase::Tweens, [this] {
        double dt = Time::unscaledDeltaTime();
        for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance(dt);
    });
}

AudioSystem::~AudioSystem() {
    if (Runtime::exists()) Runtime::current().removeHook(hook_);
}

void AudioSource::onCreate() { Runtime::current().service<AudioSystem>().sources().push_back(this); }

void AudioSource::onDestroy() {
    auto& sys = Runtime::current().service<AudioSystem>();
    if (sys.device()) sys.device()->forget(*this);
    std::erase(sys.sources(), this);
}

static AudioDevice* device() { return Runtime::current().service<AudioSystem>().device(); }

void AudioSource::play() {
    if (!clip || !clip->valid) {
        playing_ = false;
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    if (Log::verbose()) Log::info("Sound started: " + clip->name + (loop ? " (loop)" : ""));
    if (auto* d = device()) d->play(*this);
}

void AudioSource::stop() {
    // Taken before the flags are cleared, so stopping an idle source never reaches the device.
    bool was = playing_ || paused_;
    playing_ = paused_ = false;
    position_ = 0;
    if (!was) return;
    if (Log::verbose() && clip) Log::info("Sound stopped: " + clip->name);
    if (auto* d = device()) d->stop(*this);
}

void AudioSource::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    if (auto* d = device()) d->pause(*this);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
    if (auto* d = device()) d->resume(*this);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (auto* d = device()) d->setVolume(*this);
}

void AudioSource::advance(double dt) {
    if (!playing_ || !clip) return;
    // The floor keeps time moving forward even at zero or negative pitch.
    position_ += dt * std::max(0.01f, pitch);
    if (position_ >= clip->length) {
        // Overshoot carries into the next round: a 2 s clip reaching 2.2 continues at 0.2. A zero
        // length must not enter the loop, which would never finish.
        if (loop && clip->length > 0)
            while (position_ >= clip->length) position_ -= clip->length;
        else {
            playing_ = false;
            position_ = 0;
            if (Log::verbose()) Log::info("Sound ended: " + clip->name);
        }
    }
}

}  // namespace engine
