// The real zubby binary, headless with screenshots of the RenderTest scene: the PNG frames it
// writes show each kind of drawing where the scene puts it (colours read back with stb).
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
// Our own decoder copy, so the check does not lean on the engine's image code.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestRuntime.h"

namespace {

// A decoded picture as rows from the top, left to right, with four bytes (red, green, blue, alpha)
// per pixel.
struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    bool load(const std::string& path) {
        int n = 0;
        // The last argument asks for four channels whatever the file holds, so the indexing in
        // at() can rely on four bytes a pixel; n only receives the file's own channel count.
        uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!data) return false;
        // Copies the pixels so that stb's buffer can be freed at once and the struct owns plain
        // vector memory.
        px.assign(data, data + size_t(w) * size_t(h) * 4);
        stbi_image_free(data);
        return true;
    }
    // Does no range check, so x must be below w and y below h. In a picture 1920 wide, (312, 324)
    // is pixel 324 * 1920 + 312 = 622392, and its bytes start at four times that.
    const uint8_t* at(int x, int y) const { return px.data() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
    // Pixels in a box whose colour passes the test.
    template <class F>
    int count(int x0, int y0, int x1, int y1, F f) const {
        // The box includes its left and top edges but not x1 and y1, so neighbouring boxes that
        // share an edge count no pixel twice.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (f(at(x, y))) ++n;
        return n;
    }
};

struct Rgb {
    int r, g, b;
};

}  // namespace

TEST(ScreenshotsBinary, HeadlessFramesShowTheRenderTestScene) {
    std::string dir = testing_support::makeTempDir("shots");
    // The dummy SDL drivers let the run do without a display or a sound device. All output goes to
    // a log in the test's own folder, and the single quotes keep paths with spaces in one piece.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + ZUBBY_BINARY_DIR +
                      "/zubby' --headless --frames 120 --scene RenderTest --screenshots '" + dir +
                      "/out' --data-dir '" + dir + "/data' > '" + dir + "/log.txt' 2>&1";
    // ASSERT, because the checks that follow need the pictures this run writes.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(std::filesystem::exists(dir + "/out/frame_000001.png"));
    Png png;
    // Frame numbers start at 1, so one second, or 60 frames, after the first picture is number 61.
    ASSERT_TRUE(png.load(dir + "/out/frame_000061.png")) << "one second in, at 60 frames a second";
    // The probes are fixed pixel positions worked out for this size; with another size they would
    // point at other things or outside the picture.
    ASSERT_EQ(png.w, 1920);
    ASSERT_EQ(png.h, 1080);

    const Rgb background{31, 36, 77}, red{255, 0, 0}, blue{26, 77, 255}, green{26, 204, 51}, yellow{255, 217, 26};
    // Each probe names a place and the colour expected there. The red sprite's pixel (312, 324) is
    // world (-6, 2), since (312 - 960) / 108 = -6 and (540 - 324) / 108 = 2. Pairs of probes show
    // a shape's limits: the turned square reaches 140 pixels above its centre, yet leaves the
    // point 90 across and 90 up empty, which an unturned square would do the other way round.
    struct Probe {
        const char* what;
        int x, y;
        Rgb want;
    };
    // World (x, y) is pixel (960 + 108 x, 540 - 108 y); canvas (x, y) is pixel (960 + x, 540 - y).
    const Probe probes[] = {
        {"empty corner", 60, 1020, background},
        {"world sprite", 312, 324, red},
        {"turned square, centre", 1608, 324, blue},
        {"turned square, above its unturned edge", 1608, 324 - 140, blue},
        {"turned square, its unturned corner", 1608 + 90, 324 - 90, background},
        {"mask, inside", 960, 340, green},
        {"mask, near its right edge", 1050, 340, green},
        {"bar clipped by the mask", 1210, 340, background},
        {"radial fill, lower-left quarter", 1410, 840, yellow},
        {"radial fill, lower-right quarter empty", 1510, 840, background},
        {"radial fill, upper-left quarter empty", 1410, 740, background},
    };
    for (const Probe& p : probes) {
        const uint8_t* c = png.at(p.x, p.y);
        // Allows three steps per channel for rounding in drawing; alpha is not compared.
        EXPECT_NEAR(c[0], p.want.r, 3) << p.what;
        EXPECT_NEAR(c[1], p.want.g, 3) << p.what;
        EXPECT_NEAR(c[2], p.want.b, 3) << p.what;
    }

    // The title: white and gold letters with a dark outline inside its rectangle.
    auto white = [](const uint8_t* c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; };
    // Green between 195 and 235 keeps gold apart from white, which needs more than 235 in all
    // three channels.
    auto gold = [](const uint8_t* c) { return c[0] > 235 && c[1] > 195 && c[1] < 235 && c[2] < 60; };
    auto dark = [](const uint8_t* c) { return c[0] < 20 && c[1] < 20 && c[2] < 20; };
    // The title is split at x = 960, the middle of the picture: white letters are counted to the
    // left and gold to the right. Each half is 450 by 160, or 72000 pixels, so the limits ask for
    // a real share of letters, not a few stray dots.
    EXPECT_GT(png.count(510, 560, 960, 720, white), 3000);
    EXPECT_GT(png.count(960, 560, 1410, 720, gold), 3000);
    EXPECT_GT(png.count(510, 560, 1410, 720, dark), 1000);
    EXPECT_EQ(png.count(510, 900, 1300, 1080, white), 0) << "nothing white below the title";

    // The logo (SVG) draws something over its box.
    auto notBackground = [](const uint8_t* c) {
        // Adds up the differences from the background over the three channels. A pixel 20 steps
        // off in each sums to exactly 60 and is not counted, so faint blending does not pass for
        // drawing.
        return std::abs(c[0] - 31) + std::abs(c[1] - 36) + std::abs(c[2] - 77) > 60;
    };
    EXPECT_GT(png.count(300, 630, 620, 950, notBackground), 5000);
}

TEST(ScreenshotsBinary, AnUnwritableFolderIsReportedAndTheRunGoesOn) {
    std::string dir = testing_support::makeTempDir("shots-bad");
    std::string file = dir + "/taken";
    // Makes an ordinary file where the command below needs a parent folder. No folder can be
    // created under a file, whatever rights the test runs with.
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy '") + ZUBBY_BINARY_DIR +
                      "/zubby' --headless --frames 5 --scene RenderTest --screenshots '" + file + "/out' --data-dir '" +
                      dir + "/data' > '" + dir + "/log.txt' 2>&1";
    // A screenshot folder that fails must not change the exit code.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::string log;
    // If the log cannot be opened the string stays empty, and both checks below fail.
    if (std::FILE* l = std::fopen((dir + "/log.txt").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, l)) > 0) log.append(buf, n);
        std::fclose(l);
    }
    EXPECT_NE(log.find("Screenshots: cannot make the folder"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped after 5 frames"), std::string::npos) << log;
}

TEST(ScreenshotsBinary, AWindowedRunSavesTheSamePictures) {
    // SDL's dummy video driver gives a window without a display.
    std::string dir = testing_support::makeTempDir("shots-window");
    // Without --headless the run takes the windowed path; the scene and the screenshot option are
    // the same as in the headless test.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + ZUBBY_BINARY_DIR +
                      "/zubby' --frames 3 --scene RenderTest --screenshots '" + dir + "/out' --data-dir '" + dir +
                      "/data' > '" + dir + "/log.txt' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Png png;
    ASSERT_TRUE(png.load(dir + "/out/frame_000001.png"));
    // The same point in the red world sprite that the headless test probes.
    const uint8_t* red = png.at(312, 324);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
}
