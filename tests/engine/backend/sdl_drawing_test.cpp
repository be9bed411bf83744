// Drawing on SDL's software renderer, checked on the pixels: text pictures are made once per
// distinct text (fades and colour changes reuse them), run-time textures upload when their version
// changes, SVG art is rasterised per size step, canvas-group alpha blends, raw images repeat, and
// unreadable art is logged once and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;

namespace {

struct Pixel {
    int r, g, b, a;
};

// A texture of `h` rows, each with one RGBA colour per column.
std::shared_ptr<Texture> columns(int h, std::vector<uint8_t> rgbaPerColumn) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y) px.insert(px.end(), rgbaPerColumn.begin(), rgbaPerColumn.end());
    return Texture::fromPixels(int(rgbaPerColumn.size() / 4), h, std::move(px));
}

class Drawing : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"sdl-drawing"};
    Canvas* canvas = testing_support::makeCanvas();
    std::unique_ptr<SdlOffscreen> picture = SdlOffscreen::create();
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;

    void SetUp() override {
        ASSERT_TRUE(picture);
        Camera::main()->setBackgroundColor(Color::black());
    }
    // Runs a frame and draws it.
    void draw() {
        t.frames(1);
        picture->draw();
        picture->pixels(rgba, width, height);
    }
    // The pixel at a canvas point (canvas units from the screen centre, y up).
    Pixel at(Vec2 canvasPoint) const {
        int x = int(960 + canvasPoint.x), y = int(540 - canvasPoint.y);
        const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    Text* text(const std::string& s, Vec2 pos = {0, 0}) {
        GameObject* g = GameObject::createUI("Text", canvas->gameObject());
        g->rectTransform()->setAnchoredPosition(pos);
        g->rectTransform()->setSize({800, 200});
        auto* tx = g->addComponent<Text>();
        tx->setText(s);
        tx->fontSize = 80;
        return tx;
    }
    // Brightest red, green and blue found in a canvas-space box.
    Pixel brightest(Vec2 centre, Vec2 half) const {
        Pixel m{0, 0, 0, 0};
        for (int y = int(centre.y - half.y); y < int(centre.y + half.y); y += 2)
            for (int x = int(centre.x - half.x); x < int(centre.x + half.x); x += 2) {
                Pixel p = at({float(x), float(y)});
                m = {std::max(m.r, p.r), std::max(m.g, p.g), std::max(m.b, p.b), 255};
            }
        return m;
    }
};

void expectColour(Pixel p, int r, int g, int b, const char* what, int tolerance = 3) {
    EXPECT_NEAR(p.r, r, tolerance) << what;
    EXPECT_NEAR(p.g, g, tolerance) << what;
    EXPECT_NEAR(p.b, b, tolerance) << what;
}

}  // namespace

TEST_F(Drawing, AnUnchangedTextIsRasterisedOnce) {
    Text* a = text("Hello there", {0, 200});
    draw();
    ASSERT_EQ(picture->stats().textRenders, 1);
    EXPECT_GT(brightest({0, 200}, {300, 60}).r, 230) << "the white text is on the picture";
    for (int i = 0; i < 10; ++i) draw();
    EXPECT_EQ(picture->stats().textRenders, 1);

    // Fades and colour changes are applied when drawing; the same text elsewhere shares the picture.
    a->setColor({1, 1, 1, 0.5f});
    text("Hello there", {0, -200});
    draw();
    Pixel faded = brightest({0, 200}, {300, 60});
    EXPECT_LT(faded.r, 160);
    EXPECT_GT(faded.r, 100);
    a->setColor({0, 1, 0, 1});
    draw();
    Pixel green = brightest({0, 200}, {300, 60});
    EXPECT_LT(green.r, 40);
    EXPECT_GT(green.g, 230);
    EXPECT_EQ(picture->stats().textRenders, 1);

    a->setText("Goodbye");
    draw();
    EXPECT_EQ(picture->stats().textRenders, 2);
}

TEST_F(Drawing, RichTextRunsKeepTheirColours) {
    text("<color=#FF0000>red</color> <color=#0000FF>blue</color>");
    draw();
    Pixel left = brightest({-90, 0}, {60, 40}), right = brightest({90, 0}, {60, 40});
    EXPECT_GT(left.r, 230);
    EXPECT_LT(left.b, 40);
    EXPECT_GT(right.b, 230);
    EXPECT_LT(right.r, 40);
}

TEST_F(Drawing, RunTimeTexturesUploadWhenTheirVersionChanges) {
    auto tex = columns(4, {255, 0, 0, 255});
    auto* img = testing_support::makeImage("Pic", canvas->gameObject(), {0, 0}, {200, 200});
    img->setSprite(Sprite::fromTexture(tex));
    draw();
    expectColour(at({0, 0}), 255, 0, 0, "red first");
    int64_t uploads = picture->stats().textureUploads;

    for (size_t i = 0; i < tex->rgba.size(); i += 4) tex->rgba[i] = 0, tex->rgba[i + 1] = 255;
    draw();
    expectColour(at({0, 0}), 255, 0, 0, "same version: the old upload stays");
    ++tex->version;
    draw();
    expectColour(at({0, 0}), 0, 255, 0, "new version: uploaded again");
    EXPECT_EQ(picture->stats().textureUploads, uploads + 1);
}

TEST_F(Drawing, CanvasGroupAlphaBlendsChildren) {
    GameObject* group = GameObject::createUI("Group", canvas->gameObject());
    group->addComponent<CanvasGroup>()->setAlpha(0.5f);
    testing_support::makeImage("White", group, {0, 0}, {200, 200});
    draw();
    expectColour(at({0, 0}), 128, 128, 128, "half white over black", 4);
    expectColour(at({150, 0}), 0, 0, 0, "outside");
}

TEST_F(Drawing, RawImagesRepeatOutsideTheUnitWindow) {
    // Four columns: red red green green. A window from 0.5 to 1.5 shows green, then red again.
    auto* raw = GameObject::createUI("Raw", canvas->gameObject())->addComponent<RawImage>();
    raw->rectTransform()->setSize({400, 100});
    raw->setTexture(columns(2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255}));
    raw->uvRect = {0.5f, 0, 1, 1};
    draw();
    expectColour(at({-100, 0}), 0, 255, 0, "left half: the texture's right half", 40);
    expectColour(at({100, 0}), 255, 0, 0, "right half: wrapped to the texture's left half", 40);
}

TEST_F(Drawing, SvgArtIsRasterisedOnceAndScaledWhileItTweens) {
    // The logo is 1060 pixels wide: drawn at any size up to one and a half times that, it is the
    // one raster made at its own size.
    auto* img = testing_support::makeImage("Logo", canvas->gameObject(), {0, 0}, {400, 200});
    img->setSprite(Sprite::load("art/ui/logo.svg"));
    draw();
    const int64_t loads = picture->stats().textureLoads;
    EXPECT_EQ(loads, 1);
    for (float scale : {0.1f, 0.5f, 1.02f, 2.0f, 3.5f}) {
        img->rectTransform()->setLocalScale({scale, scale, 1});
        draw();
        EXPECT_EQ(picture->stats().textureLoads, loads) << "scale " << scale;
    }
    // Far larger: rasterised again on the worker, the smaller picture shown meanwhile.
    img->rectTransform()->setLocalScale({5, 5, 1});
    draw();
    draw();
    EXPECT_EQ(picture->stats().textureLoads, loads + 1);
}

TEST_F(Drawing, APictureFirstShownDuringPlayArrivesFromTheWorkerOnTheNextFrame) {
    // Play draws only what changed and never rasterises on the main thread; a whole picture (a
    // screenshot) is complete at once.
    auto play = [&] {
        t.frames(1);
        picture->drawChanged();
    };
    play();  // the scene's first frame
    auto* img = testing_support::makeImage("Late", canvas->gameObject(), {0, 0}, {300, 300});
    img->setSprite(Sprite::load("art/ui/logo.svg"));
    const int64_t loads = picture->stats().textureLoads;
    play();
    EXPECT_EQ(picture->stats().textureLoads, loads) << "not rasterised in the frame that met it";
    play();
    EXPECT_EQ(picture->stats().textureLoads, loads + 1) << "the worker's raster, uploaded at the next frame";
    auto* other = testing_support::makeImage("Shot", canvas->gameObject(), {300, 0}, {300, 300});
    other->setSprite(Sprite::load("art/ui/btn_play.svg"));
    draw();
    EXPECT_EQ(picture->stats().textureLoads, loads + 2) << "a whole picture rasterises what it misses";
}

TEST_F(Drawing, TextureMemoryStaysWithinTheBudgetDroppingWhatWasDrawnLongestAgo) {
    picture->setTextureBudget(3 << 20);
    // Four 1000x500 run-time pictures (2 MB each), shown one at a time.
    std::vector<std::shared_ptr<Texture>> textures;
    auto* img = testing_support::makeImage("Shown", canvas->gameObject(), {0, 0}, {200, 100});
    for (int i = 0; i < 4; ++i) {
        textures.push_back(Texture::fromPixels(1000, 500, std::vector<uint8_t>(1000 * 500 * 4, uint8_t(60 * i))));
        img->setSprite(Sprite::fromTexture(textures.back()));
        draw();
        EXPECT_LE(picture->stats().textureBytes, 3 << 20) << "picture " << i;
        // Its pixels and, per row, where its visible pixels lie.
        EXPECT_NEAR(double(picture->stats().textureBytes), 2000000, 8000) << "only the one on screen is kept";
    }
}

TEST_F(Drawing, PicturesNotDrawnForAWhileGoLargeOnesSooner) {
    // A small (40 KB) and a large (2 MB) picture, shown once and then hidden.
    auto* small = testing_support::makeImage("Small", canvas->gameObject(), {-300, 0}, {100, 100});
    small->setSprite(Sprite::fromTexture(Texture::fromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 200))));
    auto* large = testing_support::makeImage("Large", canvas->gameObject(), {300, 0}, {400, 200});
    large->setSprite(Sprite::fromTexture(Texture::fromPixels(1000, 500, std::vector<uint8_t>(1000 * 500 * 4, 200))));
    draw();
    const int64_t both = picture->stats().textureBytes;
    ASSERT_GT(both, 2000000);
    small->gameObject()->setActive(false);
    large->gameObject()->setActive(false);
    struct Step {
        int64_t drawnFrames;
        bool largeKept, smallKept;
    };
    int64_t drawn = 1;
    const Step steps[] = {{SdlTextureCache::kLargeIdleFrames, true, true},
                          {SdlTextureCache::kLargeIdleFrames + 2, false, true},
                          {SdlTextureCache::kIdleFrames + 2, false, false}};
    for (const Step& s : steps) {
        for (; drawn < s.drawnFrames; ++drawn) draw();
        const int64_t bytes = picture->stats().textureBytes;
        EXPECT_EQ(bytes > 1000000, s.largeKept) << "after " << s.drawnFrames << " drawn frames";
        EXPECT_EQ(bytes > 0, s.smallKept) << "after " << s.drawnFrames << " drawn frames";
    }
}

TEST_F(Drawing, WhatAnOpaquePanelCoversIsNotDrawn) {
    auto* under = testing_support::makeImage("Under", canvas->gameObject(), {0, 0}, {100, 100});
    under->setColor(Color{1, 0, 0, 1});
    auto* panel = testing_support::makeImage("Panel", canvas->gameObject(), {0, 0}, {1200, 800});
    auto* beside = testing_support::makeImage("Beside", canvas->gameObject(), {800, 0}, {100, 100});
    beside->setColor(Color{0, 0, 1, 1});
    auto* above = testing_support::makeImage("Above", canvas->gameObject(), {0, 0}, {50, 50});
    above->setColor(Color{0, 1, 0, 1});
    struct Case {
        const char* art;  // nullptr: a plain fill
        float panelAlpha;
        int64_t itemsDrawn;
    };
    // A framed picture hides what lies under its opaque inside, though its border is not opaque.
    const Case cases[] = {{nullptr, 1.0f, 3}, {nullptr, 0.5f, 4}, {"art/ui/panel_finish.svg", 1.0f, 3}};
    for (const Case& c : cases) {
        panel->setSprite(c.art ? Sprite::load(c.art) : nullptr);
        panel->setColor(c.art ? Color{1, 1, 1, c.panelAlpha} : Color{0.5f, 0.5f, 0.5f, c.panelAlpha});
        draw();
        draw();  // the panel's picture is known from the first frame on
        const std::string what = std::string(c.art ? c.art : "fill") + " at alpha " + std::to_string(c.panelAlpha);
        EXPECT_EQ(picture->stats().items, c.itemsDrawn) << what;
        expectColour(at({0, 0}), 0, 255, 0, "above the panel");
        expectColour(at({800, 0}), 0, 0, 255, "beside the panel");
        if (!c.art) {
            const int grey = int(std::lround(128 * c.panelAlpha));
            expectColour(at({-300, 200}), grey, grey, grey, "the panel over black");
        }
        if (c.panelAlpha < 1) expectColour(at({40, 40}), 191, 64, 64, "the red square through the panel");
    }
}

TEST_F(Drawing, TextsAppearingTogetherAreRasterisedAFewAFrameAndAllShowInTheEnd) {
    auto partial = SdlOffscreen::create();
    ASSERT_TRUE(partial);
    auto play = [&] {
        t.frames(1);
        partial->drawChanged();
    };
    play();
    for (int i = 0; i < 5; ++i) text("word " + std::to_string(i), {0, 400.0f - 180 * float(i)});
    // One or two a frame (a second only while the frame has spent little on texts), until all
    // five are made; then none.
    const int64_t before = partial->stats().textRenders;
    int64_t made = 0;
    for (int frame = 0; frame < 5 && made < 5; ++frame) {
        play();
        const int64_t now = partial->stats().textRenders - before;
        EXPECT_GE(now - made, 1) << "frame " << frame;
        EXPECT_LE(now - made, 2) << "frame " << frame;
        made = now;
    }
    EXPECT_EQ(made, 5);
    play();
    EXPECT_EQ(partial->stats().textRenders - before, 5);
    // Each deferred text's box was redrawn when it came: the picture is the whole one.
    picture->draw();
    picture->pixels(rgba, width, height);
    std::vector<uint8_t> other;
    int ow = 0, oh = 0;
    partial->pixels(other, ow, oh);
    ASSERT_EQ(rgba.size(), other.size());
    size_t differing = 0;
    for (size_t i = 0; i < rgba.size(); ++i) differing += rgba[i] != other[i];
    EXPECT_EQ(differing, 0u);
}

TEST_F(Drawing, TextsOfAPanelNotShownYetAreMadeWhileItsSceneLoads) {
    draw();  // the painter knows its picture's size
    GameObject* panel = nullptr;
    t.runtime.scenes().registerScene("WithPanel", [&panel](Scene&) {
        Canvas* c = testing_support::makeCanvas();
        panel = GameObject::createUI("Panel", c->gameObject());
        GameObject* g = GameObject::createUI("Title", panel);
        g->rectTransform()->setAnchoredPosition({0, 100});
        g->rectTransform()->setSize({720, 110});
        auto* title = g->addComponent<Text>();
        title->setText("Well done!");
        title->fontSize = 76;
        title->outline = true;
        panel->setActive(false);
    });
    t.runtime.scenes().loadSceneNow("WithPanel");
    // The scene's first drawn frame: the title is made though nothing shows it.
    t.frames(1);
    picture->draw();
    const int64_t made = picture->stats().textRenders;
    EXPECT_GE(made, 1);
    // Much later the panel comes on: the frame it shows in makes no text, and shows it.
    for (int i = 0; i < 400; ++i) {
        t.frames(1);
        picture->drawWhole();
    }
    ASSERT_NE(panel, nullptr);
    panel->setActive(true);
    t.frames(1);
    picture->drawChanged();
    EXPECT_EQ(picture->stats().textRenders, made);
    picture->pixels(rgba, width, height);
    EXPECT_GT(brightest({0, 100}, {300, 50}).r, 230) << "the white title is on the picture";
}

TEST_F(Drawing, UnreadableArtIsLoggedOnceAndSkipped) {
    // A PNG header (its checksum right) with nothing behind it: its size reads, its pixels do not.
    std::string path = t.dataDir + "/broken.png";
    {
        std::ofstream f(path, std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,    0,
                                      13,   'I', 'H', 'D', 'R',  0,    0,    0,    64,   0,    0,
                                      0,    64,  8,   6,   0,    0,    0,    0xaa, 0x69, 0x71, 0xde};
        f.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    auto tex = Texture::fromFile(path);
    ASSERT_TRUE(tex) << "the size is in the header";
    auto* img = testing_support::makeImage("Broken", canvas->gameObject(), {0, 0}, {200, 200});
    img->setSprite(Sprite::fromTexture(tex));
    LogCapture log;
    for (int i = 0; i < 5; ++i) draw();
    EXPECT_EQ(log.count("cannot load"), 1);
    expectColour(at({0, 0}), 0, 0, 0, "nothing drawn");
}

TEST_F(Drawing, StraightPicturesKeepMirroringAndLinearFills) {
    // Two columns, red then green, on images 200 wide at three places.
    auto redGreen = [] { return Sprite::fromTexture(columns(2, {255, 0, 0, 255, 0, 255, 0, 255})); };
    auto* mirrored = testing_support::makeImage("Mirrored", canvas->gameObject(), {-500, 0}, {200, 200});
    mirrored->setSprite(redGreen());
    mirrored->rectTransform()->setLocalScale({-1, 1, 1});
    auto* half = testing_support::makeImage("Half", canvas->gameObject(), {0, 0}, {200, 200});
    half->setSprite(redGreen());
    half->fillMethod = Image::FillMethod::Horizontal;
    half->fillOrigin = Image::OriginRight;
    half->setFillAmount(0.5f);
    auto* top = testing_support::makeImage("Top", canvas->gameObject(), {500, 0}, {200, 200});
    top->setSprite(redGreen());
    top->fillMethod = Image::FillMethod::Vertical;
    top->fillOrigin = Image::OriginTop;
    top->setFillAmount(0.25f);
    draw();
    expectColour(at({-550, 0}), 0, 255, 0, "mirrored: green on the left", 40);
    expectColour(at({-450, 0}), 255, 0, 0, "mirrored: red on the right", 40);
    expectColour(at({-50, 0}), 0, 0, 0, "filled from the right: left half empty");
    expectColour(at({50, 0}), 0, 255, 0, "filled from the right: its own right half", 40);
    expectColour(at({450, 90}), 255, 0, 0, "filled from the top: top quarter", 40);
    expectColour(at({450, 40}), 0, 0, 0, "filled from the top: below the quarter");
}

TEST_F(Drawing, PicturesThatArriveLaterOrReplaceAFileAreShown) {
    // A texture whose pixels come later (a download in flight): nothing, then the picture.
    auto later = std::make_shared<Texture>();
    later->width = later->height = 4;
    auto* a = testing_support::makeImage("Later", canvas->gameObject(), {-300, 0}, {200, 200});
    a->setSprite(Sprite::fromTexture(later, Rect{0, 0, 4, 4}));
    // A file picture replaced in memory by decoded bytes (a default advert swapped for a download).
    auto blue = columns(4, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    std::string path = t.dataDir + "/blue.png";
    {
        auto png = blue->encodePng();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    auto file = Texture::fromFile(path);
    ASSERT_TRUE(file);
    auto* b = testing_support::makeImage("File", canvas->gameObject(), {300, 0}, {200, 200});
    b->setSprite(Sprite::fromTexture(file));
    draw();
    expectColour(at({-300, 0}), 0, 0, 0, "no pixels yet");
    expectColour(at({300, 0}), 0, 0, 255, "the file");

    later->rgba.assign(4 * 4 * 4, 255);
    ++later->version;
    ASSERT_TRUE(file->decodeFromMemory(
        columns(4, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255})->encodePng()));
    draw();
    expectColour(at({-300, 0}), 255, 255, 255, "pixels arrived");
    expectColour(at({300, 0}), 255, 0, 0, "replaced in memory");
}

TEST_F(Drawing, ShadowsAndRevealsShowInThePicture) {
    Camera::main()->setBackgroundColor({0.5f, 0.5f, 0.5f, 1});
    Text* tx = text("Shadow");
    auto count = [&](auto pred) {
        int n = 0;
        for (int y = -100; y < 100; ++y)
            for (int x = -400; x < 400; ++x)
                if (pred(at({float(x), float(y)}))) ++n;
        return n;
    };
    auto dark = [](Pixel p) { return p.r < 90; };
    auto bright = [](Pixel p) { return p.r > 230; };
    draw();
    EXPECT_EQ(count(dark), 0) << "a plain text casts nothing";
    const int full = count(bright);
    tx->shadow = true;
    draw();
    EXPECT_GT(count(dark), 100) << "the shadow darkens the background beside the letters";
    tx->shadow = false;
    tx->visibleCharacters = 2;
    draw();
    int shown = count(bright);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, full / 2) << "two of six letters";
}

TEST_F(Drawing, OversizedTextsStayBounded) {
    // Scaled far past the screen: rasterised at a bounded size and drawn scaled up.
    Text* big = text("Hi");
    big->rectTransform()->setLocalScale({60, 60, 1});
    // A text whose picture would take gigabytes is refused with a warning, once.
    Text* longLine = text(std::string(20000, 'W'), {0, -300});
    longLine->rectTransform()->setSize({1e6f, 200});
    LogCapture log;
    draw();
    draw();
    EXPECT_EQ(picture->stats().textRenders, 2);
    EXPECT_EQ(log.count("Text: too large to draw"), 1);
}

TEST_F(Drawing, RedrawingOnlyTheDamagedRegionGivesTheWholePicture) {
    // One picture redrawn whole every frame, one only where something changed: they must agree
    // while things move, fade, change order, change text and disappear; an unchanged frame draws
    // nothing at all.
    auto partial = SdlOffscreen::create();
    ASSERT_TRUE(partial);
    // An opaque picture over everything: what lies under it, the background colour included, is skipped.
    auto* back = testing_support::makeImage("Back", canvas->gameObject(), {0, 0}, {1920, 1080});
    back->setSprite(Sprite::fromTexture(columns(9, {40, 90, 40, 255, 60, 120, 60, 255})));
    auto* a = testing_support::makeImage("A", canvas->gameObject(), {-300, 0}, {200, 200});
    a->setColor(Color{1, 0, 0, 1});
    auto* b = testing_support::makeImage("B", canvas->gameObject(), {-200, 50}, {200, 200});
    b->setColor(Color{0, 0, 1, 1});
    auto* c = testing_support::makeImage("C", canvas->gameObject(), {400, -200}, {150, 150});
    c->setSprite(Sprite::load("art/ui/logo.svg"));
    Text* label = text("one", {0, 300});
    std::vector<uint8_t> other;
    int ow = 0, oh = 0;
    auto step = [&](const char* what, bool expectDrawn = true) {
        t.frames(1);
        picture->draw();
        EXPECT_EQ(partial->drawChanged(), expectDrawn) << what;
        picture->pixels(rgba, width, height);
        partial->pixels(other, ow, oh);
        ASSERT_EQ(rgba.size(), other.size());
        size_t differing = 0;
        for (size_t i = 0; i < rgba.size(); ++i) differing += rgba[i] != other[i];
        EXPECT_EQ(differing, 0u) << what;
    };
    step("first frame");
    step("nothing changed", false);
    a->rectTransform()->setAnchoredPosition({-100, -100});
    step("moved");
    b->setColor(Color{0, 0, 1, 0.5f});
    step("faded");
    a->rectTransform()->setAsLastSibling();
    step("order changed");
    label->setText("two words");
    step("text changed");
    c->gameObject()->setActive(false);
    step("hidden");
    GameObject::destroy(b->gameObject());
    step("destroyed");
    step("still", false);
    back->gameObject()->setActive(false);
    step("the opaque picture hidden");
    a->rectTransform()->setAnchoredPosition({100, 100});
    step("moved over the background colour");
}
