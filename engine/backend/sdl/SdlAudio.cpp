// SDL2_mixer audio device. See SdlAudio.h for limits.
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Two independent tables: which source holds which mixer channel, and the decoded sound per file
// path. A channel is either in channels or in freeChannels, and decodedBytes is the sum over the
// chunks that decoded.
struct SdlAudioDevice::Impl {
    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // nullptr: failed once
        uint64_t lastPlayed = 0;
    };
    std::unordered_map<const AudioSource*, int> channels;
    std::vector<int> freeChannels;
    int allocated = 0;
    std::unordered_map<std::string, Decoded> chunks;  // by file path
    size_t decodedBytes = 0;
    size_t budget = kDecodedBudget;
    uint64_t plays = 0;

    // Raises the channel count to the given total. The mixer may grant fewer, so its answer is
    // what counts. New channels are pushed from high to low so that the lowest is handed out
    // first.
    void grow(int count) {
        int before = allocated;
        allocated = Mix_AllocateChannels(count);
        for (int ch = allocated - 1; ch >= before; --ch) freeChannels.push_back(ch);
    }
    // Gives a source its channel, taking a free one on first use and doubling the pool when none
    // is left, e.g. 32 to 64. Gives -1 if the mixer adds none.
    int channelFor(const AudioSource& s) {
        if (auto it = channels.find(&s); it != channels.end()) return it->second;
        if (freeChannels.empty()) grow(std::max(16, allocated * 2));
        if (freeChannels.empty()) return -1;
        int ch = freeChannels.back();
        freeChannels.pop_back();
        channels[&s] = ch;
        return ch;
    }
    int existing(const AudioSource& s) const {
        auto it = channels.find(&s);
        return it == channels.end() ? -1 : it->second;
    }
    // Returns the decoded sound, loading it on first use. A failure is stored as nullptr, so the
    // file is not tried or warned about again.
    Mix_Chunk* chunk(const AudioClip& clip) {
        auto it = chunks.find(clip.path);
        if (it == chunks.end()) {
            Decoded d;
            d.chunk = Mix_LoadWAV(clip.path.c_str());
            if (!d.chunk) Log::warning("Sound: cannot decode " + clip.path + " (" + Mix_GetError() + ")");
            if (d.chunk) decodedBytes += d.chunk->alen;
            it = chunks.emplace(clip.path, d).first;
            // The new entry still has lastPlayed 0 and would be the first to go, so it is passed
            // as the one to keep. Erasing other entries leaves the iterator valid.
            if (d.chunk) trim(d.chunk);
        }
        // A running count serves as the clock: only the order of plays matters.
        it->second.lastPlayed = ++plays;
        return it->second.chunk;
    }
    // A finished channel can still point at its last chunk, so both tests are needed. Paused
    // channels count as playing, which keeps their sound in memory for resume.
    bool sounding(const Mix_Chunk* c) const {
        for (int ch = 0; ch < allocated; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
        return false;
    }
    // Over the budget, the sounds played longest ago that no channel is playing are let go
    // (decoded again when next played); `keep` is the one about to play.
    void trim(const Mix_Chunk* keep) {
        while (decodedBytes > budget) {
            auto victim = chunks.end();
            for (auto it = chunks.begin(); it != chunks.end(); ++it) {
                const Mix_Chunk* c = it->second.chunk;
                if (!c || c == keep || sounding(c)) continue;
                if (victim == chunks.end() || it->second.lastPlayed < victim->second.lastPlayed) victim = it;
            }
            // All that is left is in use, so the total stays over the budget until a later trim.
            if (victim == chunks.end()) return;
            decodedBytes -= victim->second.chunk->alen;
            Mix_FreeChunk(victim->second.chunk);
            chunks.erase(victim);
        }
    }
};

// Maps 0..1 to the mixer's 0..128 with rounding, so 0.5 gives 64; values outside are clamped.
static int mixVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

SdlAudioDevice::SdlAudioDevice() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Sound: no audio device, running silent (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("Sound: no audio device, running silent (") + Mix_GetError() + ")");
        // Undoes the subsystem start above, since no device object will exist to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
    d->impl_->grow(32);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels must fall silent before their chunks are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [path, d] : impl_->chunks)
        if (d.chunk) Mix_FreeChunk(d.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::play(const AudioSource& s) {
    if (!s.clip || !s.clip->valid) return;
    Mix_Chunk* c = impl_->chunk(*s.clip);
    if (!c) return;
    // Asked for only after decoding worked, so a broken file takes up no channel.
    int ch = impl_->channelFor(s);
    if (ch < 0) return;
    // A source has one channel, so playing again cuts off its earlier sound and starts over.
    Mix_HaltChannel(ch);
    Mix_Volume(ch, mixVolume(s.volume));
    // The mixer counts extra repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(ch, c, s.loop ? -1 : 0) < 0)
        Log::warning("Sound: cannot play " + s.clip->name + " (" + Mix_GetError() + ")");
}

// Like pause, resume and setVolume, this uses existing(), so a source that never played is left
// without a channel.
void SdlAudioDevice::stop(const AudioSource& s) {
    if (int ch = impl_->existing(s); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::pause(const AudioSource& s) {
    if (int ch = impl_->existing(s); ch >= 0) Mix_Pause(ch);
}

void SdlAudioDevice::resume(const AudioSource& s) {
    if (int ch = impl_->existing(s); ch >= 0) Mix_Resume(ch);
}

void SdlAudioDevice::setVolume(const AudioSource& s) {
    if (int ch = impl_->existing(s); ch >= 0) Mix_Volume(ch, mixVolume(s.volume));
}

// Returns the channel to the free list. The entry has to go because the key is an address, and a
// later source at the same address would inherit the channel.
void SdlAudioDevice::forget(const AudioSource& s) {
    auto it = impl_->channels.find(&s);
    if (it == impl_->channels.end()) return;
    Mix_HaltChannel(it->second);
    impl_->freeChannels.push_back(it->second);
    impl_->channels.erase(it);
}

bool SdlAudioDevice::channelPlaying(const AudioSource& s) const {
    int ch = impl_->existing(s);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

bool SdlAudioDevice::channelPaused(const AudioSource& s) const {
    int ch = impl_->existing(s);
    // The paused flag alone is not enough; the channel must also still hold an unfinished sound.
    return ch >= 0 && Mix_Playing(ch) != 0 && Mix_Paused(ch) != 0;
}

int SdlAudioDevice::channelVolume(const AudioSource& s) const {
    int ch = impl_->existing(s);
    // A volume of -1 only asks the mixer for the current value.
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

int SdlAudioDevice::channelCount() const { return impl_->allocated; }

size_t SdlAudioDevice::decodedBytes() const { return impl_->decodedBytes; }

void SdlAudioDevice::setDecodedBudget(size_t bytes) {
    impl_->budget = bytes;
    // Applies a smaller budget at once; with nothing about to play, only sounding chunks are
    // spared.
    impl_->trim(nullptr);
}

}  // namespace engine
