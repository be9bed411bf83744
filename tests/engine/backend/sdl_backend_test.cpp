// The SDL backends as the app uses them: the window backend (on SDL's dummy video and audio
// drivers) plugs in sound, the URL opener and drawing, runs paced frames and unplugs all of it when
// it goes; the headless one is the plain headless backend plus screenshots, so scripted input and
// the autoplay bot hook into it the same way.
#include <SDL2/SDL.h>  // the window, resized by hand
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;

TEST(SdlBackend, WindowBackendPlugsInAndOutAndPacesFrames) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // the backend is created, as SDL picks its driver when its video or audio starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing_support::TestRuntime t{"sdl-window"};
    testing_support::makeImage("Picture", testing_support::makeCanvas()->gameObject(), {0, 0}, {100, 100});
    {
        // The inner scope destroys the backend while the runtime lives on, so the checks after it
        // can see what was unplugged.
        BackendOptions o;
        o.headless = false;
        auto backend = createSdlBackend(o);
        auto* sdl = dynamic_cast<SdlBackend*>(backend.get());
        ASSERT_TRUE(sdl);
        ASSERT_TRUE(backend->init(t.runtime));
        EXPECT_TRUE(t.runtime.urlOpener());
        ASSERT_TRUE(sdl->audioDevice()) << "the dummy audio driver opens";
        // The cast to the base class lets both sides be compared as the same pointer type.
        EXPECT_EQ(t.runtime.service<AudioSystem>().device(), static_cast<AudioDevice*>(sdl->audioDevice()));
        double real = 0;
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(backend->pumpEvents(t.runtime));
            double dt = backend->frameDelta();
            // The first delta has no paced frame before it and is left out. The other five come to
            // about 5/60 s, and the bound of 4/60 s leaves one frame of slack for timing.
            if (i > 0) real += dt;
            t.runtime.step(dt);
            backend->endFrame(t.runtime);
        }
        // A still scene is drawn and presented once; the frames after it change nothing.
        EXPECT_EQ(sdl->windowStats().frames, 1);
        EXPECT_EQ(sdl->windowStats().presents, 1);
        // Six passes of the loop: one drawn and five skipped.
        EXPECT_EQ(sdl->windowStats().skippedFrames, 5);
        EXPECT_GT(real, 4.0 / 60.0) << "frames are paced to the target rate, and deltas are real";
    }
    // The runtime outlives the backend, so an opener or audio device left behind would point into
    // a destroyed object.
    EXPECT_FALSE(t.runtime.urlOpener());
    EXPECT_EQ(t.runtime.service<AudioSystem>().device(), nullptr);
    t.frames(1);  // no draw hook of the gone backend runs
}

TEST(SdlBackend, TheWindowAppearsWithItsFirstPictureNeverBlank) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing_support::TestRuntime t{"sdl-first"};
    // The canvas starts empty, so the first frames have nothing to draw but the clear colour.
    engine::Canvas* canvas = testing_support::makeCanvas();
    BackendOptions windowed;
    windowed.headless = false;
    auto backend = createSdlBackend(windowed);
    auto* sdl = dynamic_cast<SdlBackend*>(backend.get());
    ASSERT_TRUE(sdl && backend->init(t.runtime));
    // One turn of the app loop in its fixed order: events, step, end of frame. A failed ASSERT
    // returns only from this lambda, not from the test, and it needs the lambda to return void.
    auto frame = [&] {
        ASSERT_TRUE(backend->pumpEvents(t.runtime));
        t.runtime.step(backend->frameDelta());
        backend->endFrame(t.runtime);
    };
    // SDL numbers windows from 1, so this id finds the backend's window without asking the backend
    // for it.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_TRUE(window);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(sdl->windowStats().presents, 0) << "only the clear colour: nothing presented";
    // The window exists from init on but stays hidden until there is a picture to present.
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    testing_support::makeImage("Picture", canvas->gameObject(), {0, 0}, {100, 100});
    // One frame is enough: the same pass draws the new picture, presents it and shows the window.
    frame();
    EXPECT_EQ(sdl->windowStats().presents, 1);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
}

TEST(SdlBackend, AResizedSoftwareWindowDrawsAgainIntoItsNewSurface) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing_support::TestRuntime t{"sdl-resize"};
    testing_support::makeImage("Picture", testing_support::makeCanvas()->gameObject(), {0, 0}, {100, 100});
    BackendOptions windowed;
    windowed.headless = false;
    auto backend = createSdlBackend(windowed);
    auto* sdl = dynamic_cast<SdlBackend*>(backend.get());
    ASSERT_TRUE(sdl && backend->init(t.runtime));
    auto frame = [&] {
        ASSERT_TRUE(backend->pumpEvents(t.runtime));
        t.runtime.step(backend->frameDelta());
        backend->endFrame(t.runtime);
    };
    frame();
    // The second frame changes nothing, so the count is still 1 before the resize.
    frame();
    ASSERT_EQ(sdl->windowStats().presents, 1);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_TRUE(window) << "the dummy driver's one window";
    // A new size gives the window a new surface without the old pixels, so an unchanged scene must
    // still be drawn again.
    SDL_SetWindowSize(window, 800, 450);
    frame();
    // This extra frame shows that the resize costs a single redraw: one present from the start
    // plus one for the new size makes 2, and a third would mean that still frames are presented
    // again.
    frame();
    EXPECT_EQ(sdl->windowStats().presents, 2) << "the new surface is drawn whole once";
}

TEST(SdlBackend, HeadlessBackendIsTheHeadlessOneWithScreenshots) {
    testing_support::TestRuntime t{"sdl-headless"};
    testing_support::makeCanvas();
    BackendOptions o;
    o.headless = true;
    o.screenshotDir = t.dataDir + "/shots";
    // The interval is half a second of game time, which is 30 frames at 1/60 s: pictures fall on
    // frames 1 and 31, and the next would be frame 61, past the end of this 60-frame loop. Hence
    // two saved files.
    o.screenshotEvery = 0.5;
    auto backend = createSdlBackend(o);
    auto* headless = dynamic_cast<HeadlessBackend*>(backend.get());
    ASSERT_TRUE(headless) << "a headless run with screenshots is the headless backend";
    ASSERT_TRUE(backend->init(t.runtime));
    for (int i = 0; i < 60; ++i) {
        backend->pumpEvents(t.runtime);
        // Headless frames take a fixed step instead of measuring the clock, so the frame numbers
        // in the file names are the same on a slow or a fast machine.
        EXPECT_DOUBLE_EQ(backend->frameDelta(), 1.0 / 60.0);
        t.runtime.step(backend->frameDelta());
        backend->endFrame(t.runtime);
    }
    EXPECT_FALSE(t.runtime.urlOpener()) << "a headless run opens no browser";
    EXPECT_TRUE(std::filesystem::exists(o.screenshotDir + "/frame_000001.png"));
    EXPECT_TRUE(std::filesystem::exists(o.screenshotDir + "/frame_000031.png"));
    // No temporary file may remain beside a finished picture.
    EXPECT_FALSE(std::filesystem::exists(o.screenshotDir + "/frame_000031.png.tmp"));
    // The screenshot writer is reached through the SDL headless type, as the plain headless
    // backend checked above has no part in saving pictures.
    auto* shots = static_cast<SdlHeadlessBackend*>(backend.get())->screenshots();
    ASSERT_TRUE(shots);
    EXPECT_EQ(shots->saved(), 2);
}
