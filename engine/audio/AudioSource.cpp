/*
 * Measures clips, shares them by path, and keeps the playback clock of each audio source. A source
 * enters the AudioSystem's list in onCreate and leaves it in onDestroy; in between, the system's
 * hook in the Tweens phase advances it by unscaled frame time. Play, stop, pause and resume change
 * the source's own state first and then pass the call to the device if one is set, so position and
 * end of sound never depend on the device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Walks the RIFF chunks in file order until "data" and divides its size by the byte rate from "fmt
// ". With 176400 bytes a second, a data chunk of 352800 bytes gives 2 s. A data chunk that comes
// before "fmt " gives -1, as no rate is known yet.
double AudioClip::wavLength(const std::string& path) {
    // Only the header is read, so no whole-file read here; a folder or device is no clip.
    if (std::error_code ec; !std::filesystem::is_regular_file(path, ec)) return -1;
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return -1;
    uint32_t byteRate = 0;
    for (;;) {
        char hdr[8];
        if (!in.read(hdr, 8)) return -1;
        // Sizes are little-endian. The top byte is widened to uint32_t before its shift, because a
        // plain int would get its sign bit set from 128 up.
        uint32_t size =
            uint8_t(hdr[4]) | (uint8_t(hdr[5]) << 8) | (uint8_t(hdr[6]) << 16) | (uint32_t(uint8_t(hdr[7])) << 24);
        std::string id(hdr, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return -1;
            byteRate = uint8_t(fmt[8]) | (uint8_t(fmt[9]) << 8) | (uint8_t(fmt[10]) << 16) |
                       (uint32_t(uint8_t(fmt[11])) << 24);
            // Chunks are padded to an even length, and the pad byte is not counted in the size: a
            // chunk of 5 bytes takes up 6.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return -1;
            return double(size) / double(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

double AudioClip::fileLength(const std::string& path) {
    char magic[4] = {};
    {
        std::ifstream in(path, std::ios::binary);
        if (!in.read(magic, 4)) return -1;
    }
    if (std::string(magic, 4) == "OggS") return oggLength(path);
    return wavLength(path);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& rel) {
    static std::mutex m;
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    std::string path = Application::assetPath(rel);
    // Held while the file is read too, so two threads asking for the same path get one shared
    // clip.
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
    // Failed clips are cached as well: a missing file is logged once and not looked for again.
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
    // The runtime may already be gone at shutdown, and the hook with it.
    if (Runtime::exists()) Runtime::current().removeHook(hook_);
}

void AudioSource::onCreate() { Runtime::current().service<AudioSystem>().sources().push_back(this); }

void AudioSource::onDestroy() {
    auto& sys = Runtime::current().service<AudioSystem>();
    // The device knows sources by reference, so it must let go of this one before the object dies.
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
    bool was = playing_ || paused_;
    playing_ = paused_ = false;
    position_ = 0;
    // Stopping an idle source is silent: no log line and no device call.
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

// Moves the position and detects the end by clip length alone; the device is not asked.
void AudioSource::advance(double dt) {
    if (!playing_ || !clip) return;
    // The floor keeps a zero or negative pitch from holding the position still or running it
    // backwards.
    position_ += dt * std::max(0.01f, pitch);
    if (position_ >= clip->length) {
        // Looping subtracts whole lengths instead of resetting, which keeps the overshoot: 10.3 s
        // into a 10 s clip becomes 0.3 s. A length of 0 would never leave the loop, so it ends the
        // sound instead.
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
