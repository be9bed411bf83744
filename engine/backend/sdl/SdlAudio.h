#pragma once
// Sound output on SDL2_mixer: each playing audio source owns one mixer channel for its life
// (channels are added when all are taken), so sources play, loop, pause and stop independently.
// Clips are decoded whole (Mix_LoadWAV reads WAV and OGG: some 10 MB a minute of sound) once per
// file and kept while they fit a budget; past it the ones played longest ago that are not playing
// are let go and decoded again when next played.
// Limits: pitch is not applied (SDL2_mixer has no resampling per channel); mixer groups are
// routing only, as in the game. Dependencies: SDL2, SDL2_mixer. No SDL types in this header.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the audio device; false (with one warning line) when there is none: run silent then.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void pause(const AudioSource& source) override;
    void resume(const AudioSource& source) override;
    void setVolume(const AudioSource& source) override;
    void forget(const AudioSource& source) override;

    // What the mixer is doing for a source (tests, diagnostics).
    bool channelPlaying(const AudioSource& source) const;  // sounding or paused
    bool channelPaused(const AudioSource& source) const;
    int channelVolume(const AudioSource& source) const;  // 0..128, -1 without a channel
    int channelCount() const;

    // Decoded sound held in memory, and the most it may be while nothing forces more (the clips
    // that are playing are always kept).
    static constexpr size_t kDecodedBudget = 8 * 1024 * 1024;  // the menu's and one game's music, the voices
    size_t decodedBytes() const;
    void setDecodedBudget(size_t bytes);

    struct Impl;

private:
    SdlAudioDevice();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
