// The SDL2_mixer device behind audio sources: one channel per source, several at once, pause,
// resume, stop, volume, loops, and channels handed back when sources go away. Runs on SDL's dummy
// audio driver, so no sound card is needed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Exercises the audio device through real AudioSource components and checks what the device
// reports for each one. Every test gets a fresh runtime and device from the fixture: SetUp opens
// the device and hands the AudioSystem a raw pointer to it, while the fixture keeps ownership.
// Tests build sources with source(), drive them through play, pause and stop, then ask the device
// about the channel belonging to that source.
struct AudioFixture : ::testing::Test {
    testing_support::TestRuntime t{"sdl-audio"};
    std::unique_ptr<SdlAudioDevice> device;

    void SetUp() override {
        // The zero keeps a driver already set in the environment. This has to come before open(),
        // as SDL picks its driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        device = SdlAudioDevice::open();
        // A fatal failure here skips the test body, so the tests use device without a null check.
        ASSERT_TRUE(device) << "the dummy driver always opens";
        t.runtime.service<AudioSystem>().setDevice(device.get());
    }
    // Members are destroyed in reverse order, device before t, so the system must drop its raw
    // pointer first or it would dangle while the runtime shuts down.
    void TearDown() override { t.runtime.service<AudioSystem>().setDevice(nullptr); }
    AudioSource* source(const std::string& clip, bool loop = false) {
        auto* s = GameObject::create("sound")->addComponent<AudioSource>();
        s->clip = AudioClip::load(clip);
        s->loop = loop;
        return s;
    }
};

}  // namespace

TEST_F(AudioFixture, SourcesPlayPauseResumeAndStopOnTheirOwnChannels) {
    AudioSource* music = source("audio/MainMenu.ogg", true);
    AudioSource* voice = source("audio/Hello.ogg");
    music->play();
    voice->play();
    EXPECT_TRUE(device->channelPlaying(*music));
    EXPECT_TRUE(device->channelPlaying(*voice));

    music->pause();
    EXPECT_TRUE(device->channelPaused(*music));
    EXPECT_FALSE(device->channelPaused(*voice)) << "pausing one source leaves the others";
    music->unPause();
    EXPECT_FALSE(device->channelPaused(*music));
    EXPECT_TRUE(device->channelPlaying(*music));

    // A paused source that is played again starts over, unpaused.
    voice->pause();
    voice->play();
    EXPECT_TRUE(device->channelPlaying(*voice));
    EXPECT_FALSE(device->channelPaused(*voice));

    music->setVolume(0.5f);
    // SDL_mixer volumes run from 0 to 128, so 0.5 gives 64.
    EXPECT_EQ(device->channelVolume(*music), 64);
    voice->stop();
    EXPECT_FALSE(device->channelPlaying(*voice));
    EXPECT_TRUE(device->channelPlaying(*music));
}

TEST_F(AudioFixture, ChannelsGrowForManySourcesAndComeBackWhenSourcesGo) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(source("audio/MainMenu.ogg"));
        sources.back()->play();
    }
    for (AudioSource* s : sources) EXPECT_TRUE(device->channelPlaying(*s));
    int channels = device->channelCount();
    EXPECT_GE(channels, 40);
    for (AudioSource* s : sources) GameObject::destroy(s->gameObject());
    t.frames(1);
    for (int i = 0; i < 40; ++i) source("audio/MainMenu.ogg")->play();
    // Equality matters: a device that leaked the first forty channels would have to grow here.
    EXPECT_EQ(device->channelCount(), channels) << "freed channels are reused";
}

TEST_F(AudioFixture, LoopsKeepPlayingAndOneShotsEnd) {
    AudioSource* loop = source("audio/Button.wav", true);
    AudioSource* once = source("audio/Button.wav");
    loop->play();
    once->play();
    // Button.wav is well under 0.1 s; the dummy driver consumes audio in real time.
    for (int i = 0; i < 100 && device->channelPlaying(*once); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The wait stops once the one-shot ends, or after 100 x 20 ms = 2 s, when this check fails.
    EXPECT_FALSE(device->channelPlaying(*once));
    EXPECT_TRUE(device->channelPlaying(*loop));
}

TEST_F(AudioFixture, MissingClipsAreQuiet) {
    // Capturing starts before the clip is loaded, so the error is caught whether loading or
    // playing reports it.
    LogCapture log;
    AudioSource* s = source("audio/NoSuchClip.wav");
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(device->channelPlaying(*s));
    EXPECT_TRUE(log.contains(LogLevel::Error, "NoSuchClip"));
}

TEST_F(AudioFixture, DecodedSoundsPastTheBudgetAreLetGoUnlessPlaying) {
    // Each song decodes to a few MB: over a run through every game they would all stay.
    device->setDecodedBudget(1024 * 1024);
    AudioSource* menu = source("audio/MainMenu.ogg", true);
    menu->play();
    const size_t menuBytes = device->decodedBytes();
    EXPECT_GT(menuBytes, size_t(1024 * 1024));
    AudioSource* game = source("audio/GAME1.ogg", true);
    game->play();
    EXPECT_GT(device->decodedBytes(), menuBytes) << "a playing sound is kept over the budget";
    EXPECT_TRUE(device->channelPlaying(*menu));

    menu->stop();
    AudioSource* voice = source("audio/Hello.ogg");
    voice->play();
    // With the menu song kept, the total would be menuBytes plus GAME1 plus Hello. The bound tells
    // the cases apart only while those two together exceed 512 KiB yet stay under menuBytes + 512
    // KiB, so replacing the clips can upset it.
    EXPECT_LT(device->decodedBytes(), menuBytes + size_t(512 * 1024)) << "the stopped song went";
    EXPECT_TRUE(device->channelPlaying(*game));

    menu->play();  // decoded again
    EXPECT_TRUE(device->channelPlaying(*menu));
}
