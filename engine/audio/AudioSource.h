#pragma once
// Plays one clip. State lives here (playing, paused, position) and advances on real time, so audio
// ignores the time scale; the backend's device, when there is one, makes the actual sound.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioSource;

// The backend's sound output. Ids are stable for a source's life.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void pause(const AudioSource& source) = 0;
    virtual void resume(const AudioSource& source) = 0;
    virtual void setVolume(const AudioSource& source) = 0;
    virtual void forget(const AudioSource& source) = 0;  // the source is going away
};

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::string outputGroup;  // mixer group name, routing only
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    void play();
    void stop();
    void pause();
    void unPause();
    // False while paused or stopped.
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return position_; }
    void setVolume(float v);

    void onCreate() override;
    void onDestroy() override;
    void advance(double realDelta);  // called by the audio system each frame

private:
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
};

class AudioSystem : public Service {
public:
    AudioSystem();
    ~AudioSystem() override;
    void setDevice(AudioDevice* device) { device_ = device; }
    AudioDevice* device() const { return device_; }
    std::vector<AudioSource*>& sources() { return sources_; }

private:
    AudioDevice* device_ = nullptr;
    std::vector<AudioSource*> sources_;
    int hook_ = 0;
};

}  // namespace engine
