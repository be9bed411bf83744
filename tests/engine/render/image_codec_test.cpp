/*
 * Checks that encoded pictures become RGBA pixels or are refused with a message naming the cause,
 * and that sizes declared by PNG, JPEG and SVG headers are held to limits. Each decode gets the
 * bytes, a pixel limit and a string that receives the cause, and the tests look for a fragment of
 * that cause, so rewording a message can break them. The memory test goes through
 * Texture::fromEncoded in a forked child, which reports its outcome as an exit status to the
 * parent.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "support/HostilePictures.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(ImageCodecTest, DecodesPngAndJpegAndRoundTripsPng) {
    std::string error;
    for (auto bytes : {smallPng(), smallJpeg()}) {
        auto image = image_codec::decode(bytes.data(), bytes.size(), 64, error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, 8);
        EXPECT_EQ(image->height, 8);
        EXPECT_EQ(image->rgba.size(), 8u * 8u * 4u);
    }
    auto png = image_codec::decode(smallPng().data(), smallPng().size(), 64, error);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->rgba[0], 40);
    EXPECT_EQ(png->rgba[3], 255);
}

TEST(ImageCodecTest, HostileOrBrokenPicturesAreRefusedWithTheirCause) {
    auto truncated = smallJpeg();
    truncated.resize(truncated.size() / 2);
    auto noEnd = smallJpeg();
    noEnd.resize(noEnd.size() - 4);
    auto badPngBody = smallPng();
    // Twenty bytes from the end lies well past the signature and the size header, so the declared
    // size still reads correctly and the refusal must come from the later data.
    badPngBody[badPngBody.size() - 20] ^= 0x55;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint64_t maxPixels;
        const char* cause;
    };
    std::vector<Case> cases = {
        {"tiny JPEG declaring 65500x65500", jpegDeclaring(65500, 65500), image_codec::kDefaultMaxPixels,
         "declares 65500x65500"},
        {"tiny PNG declaring 16384x16384", pngDeclaring(16384, 16384), image_codec::kDefaultMaxPixels / 4,
         "declares 16384x16384"},
        {"PNG one pixel over the limit", smallPng(), 63, "more than the limit of 63"},
        {"PNG declaring zero width", pngDeclaring(0, 8), 64, "a size of 0x8"},
        {"JPEG cut in half", truncated, 64, "not a readable JPEG"},
        {"JPEG without its last scan data", noEnd, 64, "the JPEG does not decode"},
        {"PNG with damaged data", badPngBody, 64, "PNG"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, 64, "neither PNG nor JPEG"},
        {"nothing", {}, 64, "no picture data"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(image_codec::decode(c.bytes.data(), c.bytes.size(), c.maxPixels, error)) << c.name;
        EXPECT_NE(error.find(c.cause), std::string::npos) << c.name << ": " << error;
    }
}

// A picture declaring gigapixels in a few hundred bytes must not make the process big: the size
// is refused from the header. Run in a child so its peak memory is its own.
TEST(ImageCodecTest, AHugeDeclaredSizeCostsNoMemory) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        for (auto bytes : {jpegDeclaring(65500, 65500), pngDeclaring(60000, 60000)}) {
            auto t = Texture::fromEncoded(bytes);
            if (t) _exit(3);
        }
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // Peak memory is compared as growth, since the child starts with what the parent had
        // mapped. A decoded 65500x65500 picture would need about 16 GB at four bytes a pixel, far
        // over the 64 MB allowed. _exit leaves without running the test framework's own shutdown a
        // second time.
        _exit(after.ru_maxrss - before.ru_maxrss > 64 * 1024 ? 4 : 0);  // kilobytes
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal, for instance for want of memory, has no exit status to read, so
    // this must hold before the status is compared.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: decoded, 4: peak memory grew over 64 MB";
}

TEST(SvgSizeTest, DeclaredSizesOutsideOneTo16384PixelsAreRefused) {
    struct Case {
        const char* svg;
        bool ok;
        int w, h;
    };
    std::vector<Case> cases = {
        {R"(<svg width="120" height="80">)", true, 120, 80}, {R"(<svg viewBox="0 0 10 20.4">)", true, 10, 20},
        {R"(<svg viewBox="0 0 10 0.1">)", false, 0, 0},      {R"(<svg width="1e39" height="10">)", false, 0, 0},
        {R"(<svg width="20000" height="10">)", false, 0, 0}, {R"(<svg viewBox="0 0 nan 10">)", false, 0, 0},
        {R"(<svg viewBox="0 0 -5 10">)", false, 0, 0},       {R"(<svg viewBox="0 0 1e39 10">)", false, 0, 0},
    };
    for (auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(Texture::svgDeclaredSize(c.svg, w, h), c.ok) << c.svg;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.svg;
            EXPECT_EQ(h, c.h) << c.svg;
        }
    }
}

}  // namespace
