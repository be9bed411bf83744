#pragma once
// Sound output on SDL2_mixer: each playing audio source owns one mixer channel for its life
// (channels are added when all are taken), so sources play, loop, pause and stop independently.
// Clips are loaded once per file (Mix_LoadWAV reads WAV and OGG) and kept until shutdown.
// Limits: pitch is not applied (SDL2_mixer has no resampling per channel); mixer groups are
// routing only, as in the game. Dependencies: SDL2, SDL2_mixer. No SDL types in this header.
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

    struct Impl;

private:
    SdlAudioDevice();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
