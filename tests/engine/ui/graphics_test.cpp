/*
 * Checks what UI graphics are made of: textures and sprites loaded from files or memory, text
 * split into coloured runs, triangles built for images, and the placing of children by layout
 * groups. The fixture supplies a runtime and a data folder, where tests write small files and load
 * them back. Geometry tests call the builders directly and compare triangle areas or vertex
 * positions, without rendering. Layout tests must run a frame after setup, because positions are
 * read only once the groups have had a frame to arrange their children.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/TestRuntime.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using testing_support::canvasToScreen;
using testing_support::makeCanvas;
using testing_support::makeImage;

namespace {

// A w x h texture, opaque on the left half and transparent on the right.
std::vector<uint8_t> halfOpaque(int w, int h) {
    // Four bytes per pixel, all 255 to begin with, so the loop only clears the fourth byte, the
    // alpha, from column w / 2 on. For 8 x 4 that is columns 4 to 7; their colour stays white.
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = 0;
    return px;
}

// Sums the triangles in a plain vertex list, three vertices each. Taking the absolute value makes
// the winding irrelevant, and an empty list gives 0. Overlapping triangles count twice, so a shape
// that is drawn over itself shows up as too large.
float area(const std::vector<UiVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

class GraphicsTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"ui-graphics"};
    // Read from the runtime, so it has to be declared after it.
    std::string dir = t.dataDir;
    std::string write(const std::string& name, const std::string& text) {
        std::string p = dir + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed to a loader.
        std::ofstream(p) << text;
        return p;
    }
};

TEST_F(GraphicsTest, FileTexturesKnowTheirSizeWithoutDecoding) {
    struct Case {
        const char* file;
        const char* text;
        int w, h;  // 0: refused
    } cases[] = {
        {"a.svg", "<svg xmlns='http://www.w3.org/2000/svg' width=\"300\" height=\"200\" viewBox=\"0 0 30 20\">", 300,
         200},
        {"b.svg", "<?xml version='1.0'?>\n<svg viewBox=\"0 0 64.4 32\" xmlns='http://www.w3.org/2000/svg'>", 64, 32},
        {"c.svg", "<svg width=\"120px\" height=\"80px\">", 120, 80},
        {"d.svg", "<svg width=\"50%\" height=\"50%\" viewBox=\"0,0,10,20\">", 10, 20},
        {"e.svg", "<svg stroke-width=\"3\">", 0, 0},
        {"f.svg", "not svg at all", 0, 0},
    };
    // Explicit width and height win over the viewBox, as in a.svg, and a "px" suffix is accepted.
    // Percentages give no pixel size, so d.svg falls back to its viewBox, here separated by
    // commas. A fractional 64.4 becomes 64. In e.svg "stroke-width" must not be mistaken for
    // "width", which leaves no size at all and the file is refused.
    for (const Case& c : cases) {
        // A new capture for each file, so that an error must come from this load.
        LogCapture logs;
        auto tex = Texture::fromFile(write(c.file, c.text));
        if (c.w == 0) {
            EXPECT_EQ(tex, nullptr) << c.file;
            EXPECT_TRUE(logs.contains(LogLevel::Error, c.file)) << c.file;
            continue;
        }
        ASSERT_NE(tex, nullptr) << c.file;
        EXPECT_EQ(tex->width, c.w) << c.file;
        EXPECT_EQ(tex->height, c.h) << c.file;
        // Knowing the size must not cost a decode; the pixel buffer stays empty.
        EXPECT_TRUE(tex->rgba.empty());
    }
    // A real asset of the game.
    auto sprite = Sprite::load("art/ui/background_gameplay.svg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "background_gameplay");
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 1920, 1080}));
    // 1080 pixels make 10.8 units, which is 100 pixels per unit.
    EXPECT_FLOAT_EQ(sprite->size().y, 10.8f);
    EXPECT_EQ(Sprite::load("art/ui/background_gameplay.svg"), sprite) << "cached by path";
}

TEST_F(GraphicsTest, PngPixelsDecodeOnDemandForAlphaTests) {
    auto made = Texture::fromPixels(8, 4, halfOpaque(8, 4));
    ASSERT_NE(made, nullptr);
    auto png = made->encodePng();
    ASSERT_FALSE(png.empty());
    std::string path = dir + "/half.png";
    ASSERT_TRUE(Files::writeBytesAtomic(path, png));

    auto tex = Texture::fromFile(path);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width, 8);
    EXPECT_EQ(tex->height, 4);
    EXPECT_TRUE(tex->rgba.empty()) << "size read from the header only";
    // Starts at a value no alpha can have, so a call that reports success without writing a result
    // is noticed.
    float a = -1;
    // The first request for a pixel is what decodes the file. Across 8 columns, u 0.1 falls in
    // column 0, which is opaque, and u 0.9 in column 7, which is clear.
    ASSERT_TRUE(tex->alphaAt(0.1f, 0.5f, a));
    EXPECT_FLOAT_EQ(a, 1);
    ASSERT_TRUE(tex->alphaAt(0.9f, 0.5f, a));
    EXPECT_FLOAT_EQ(a, 0);

    // Rows count from the top of the file, v from the bottom of the picture.
    std::vector<uint8_t> topOnly(4 * 4 * 4, 255);
    // Row 2 starts at byte 2 * 4 * 4 = 32. A v of 0.9 then reads row 0, still opaque, and 0.1
    // reads row 3, now clear; a missing flip would swap the two results.
    for (size_t i = 2 * 4 * 4; i < topOnly.size(); i += 4) topOnly[i + 3] = 0;  // rows 2 and 3 clear
    auto rows = Texture::fromPixels(4, 4, topOnly);
    ASSERT_TRUE(rows->alphaAt(0.5f, 0.9f, a));
    EXPECT_FLOAT_EQ(a, 1);
    ASSERT_TRUE(rows->alphaAt(0.5f, 0.1f, a));
    EXPECT_FLOAT_EQ(a, 0);

    // Downloads: garbage is refused and keeps the old pixels.
    uint64_t v = tex->version;
    EXPECT_FALSE(tex->decodeFromMemory({1, 2, 3, 4}));
    EXPECT_FALSE(tex->decodeFromMemory({}));
    EXPECT_EQ(tex->version, v);
    EXPECT_EQ(tex->width, 8);
    EXPECT_TRUE(tex->decodeFromMemory(png));
    EXPECT_GT(tex->version, v);
    // The start of a PNG signature alone is not an image.
    EXPECT_EQ(Texture::fromEncoded({0x89, 'P', 'N', 'G'}), nullptr);
    auto downloaded = Texture::fromEncoded(png);
    ASSERT_NE(downloaded, nullptr);
    // PNG is lossless, so all bytes must return unchanged, including the white colour under the
    // transparent pixels.
    EXPECT_EQ(downloaded->rgba, made->rgba);

    // A 2 x 2 texture needs 16 bytes; 3 are given.
    EXPECT_EQ(Texture::fromPixels(2, 2, std::vector<uint8_t>(3)), nullptr) << "size and bytes disagree";
}

TEST_F(GraphicsTest, MissingOrEscapingSpritePathsGiveNothingAndSayWhy) {
    LogCapture logs;
    EXPECT_EQ(Sprite::load("art/ui/no_such_button.svg"), nullptr);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "no_such_button"));
    // Sprite paths stay within the asset folder: one that climbs out of it and an absolute one
    // both give null.
    EXPECT_EQ(Sprite::load("../outside.png"), nullptr);
    EXPECT_EQ(Sprite::load("/etc/passwd"), nullptr);
}

TEST_F(GraphicsTest, AlphaHitThresholdUsesTexturePixels) {
    Canvas* canvas = makeCanvas();
    Image* img = makeImage("picture", canvas->gameObject(), {0, 0}, {200, 100});
    img->setSprite(Sprite::fromTexture(Texture::fromPixels(8, 4, halfOpaque(8, 4))));
    auto hit = [&](Vec2 p) {
        return EventSystem::current().raycastScreen(canvasToScreen(p)).gameObject == img->gameObject();
    };
    // The texture is stretched over 200 units, so x 50 is u 0.75, column 6, in the clear half, and
    // x -50 is u 0.25, column 2, in the opaque half.
    EXPECT_TRUE(hit({50, 0}));  // transparent half takes hits without a threshold
    img->alphaHitTestMinimumThreshold = 0.1f;
    EXPECT_TRUE(hit({-50, 0}));
    EXPECT_FALSE(hit({50, 0}));
}

TEST_F(GraphicsTest, RichTextRunsAndRevealCountCharactersWithoutTags) {
    Text text;
    text.setColor({1, 1, 1, 0.5f});
    text.setText("Hi <color=#FF0000>red</color> and <color=green>gr\xC3\xBCn</color> <b>x</b><color=#zz>!");
    const auto& runs = text.runs();
    // The five runs are "Hi ", "red", " and ", the green word and the rest. Text between two tags
    // forms its own run without a tint.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Hi ");
    EXPECT_FALSE(runs[0].tinted);
    EXPECT_EQ(runs[1].text, "red");
    // The tag sets the colour only; the alpha of 0.5 comes from the text itself.
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(runs[3].text, "gr\xC3\xBCn");
    EXPECT_EQ(runs[4].text, " <b>x</b><color=#zz>!") << "unknown tags stay text";
    // Characters are counted, not bytes: the green word has 4 characters in 5 bytes. The last run
    // has 21 because its unknown tags are shown and therefore count.
    EXPECT_EQ(text.characterCount(), 3 + 3 + 5 + 4 + 21);

    struct Case {
        int visible;
        const char* shown;
    } cases[] = {{0, ""}, {2, "Hi"}, {5, "Hi re"}, {14, "Hi red and gr\xC3\xBC"}, {-1, nullptr}};
    // Recognised tags take no part in the count, and a cut never splits a multi-byte character: 14
    // is 3 + 3 + 5 and then three characters of the green word. 0 shows nothing and -1 shows
    // everything.
    for (const Case& c : cases) {
        text.visibleCharacters = c.visible;
        std::string all;
        for (auto& r : runs) all += r.text;
        EXPECT_EQ(text.visibleText(), c.shown ? std::string(c.shown) : all) << c.visible;
    }
    // A fade reaches the tinted runs too.
    text.setAlpha(0.2f);
    EXPECT_FLOAT_EQ(text.runs()[1].color.a, 0.2f);
    EXPECT_FLOAT_EQ(text.runs()[0].color.a, 0.2f);

    std::vector<TextRun> shown;
    text.visibleCharacters = 5;
    text.visibleRuns(shown);
    // Five characters are "Hi " and "re"; runs past the cut are left out rather than returned
    // empty.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].tinted) << "a cut run keeps its colour";
}

TEST_F(GraphicsTest, FillCutsTheDrawnArea) {
    Canvas* canvas = makeCanvas();
    Image* img = makeImage("crack", canvas->gameObject(), {0, 0}, {200, 100});
    std::vector<UiVertex> v;
    img->buildGeometry(v);
    // Measured before any fill is set. Later areas are divided by it, so the canvas scale cancels
    // out.
    float full = area(v);
    ASSERT_GT(full, 0);
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount, share;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, 0.25f}, {Image::FillMethod::Horizontal, 1, true, 0.5f, 0.5f},
        {Image::FillMethod::Vertical, 1, true, 0.3f, 0.3f},     {Image::FillMethod::Radial360, 0, true, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 2, false, 0.25f, 0.25f}, {Image::FillMethod::Radial360, 3, true, 1, 1},
        {Image::FillMethod::Radial360, 0, true, 0, 0},          {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {Image::FillMethod::Radial90, 0, false, 1, 1},
    };
    // A radial fill sweeps an angle, and on a 200 x 100 image its area equals the amount only at
    // symmetric points, such as quarter and half turns from the middle of an edge. An eighth of a
    // turn from the vertical axis would cover just 1/16 of the image. Keep to such amounts when
    // adding radial cases.
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->setFillAmount(c.amount);
        // Cleared so that the area holds only this case's triangles.
        v.clear();
        img->buildGeometry(v);
        EXPECT_NEAR(area(v) / full, c.share, 1e-3f)
            << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // Horizontal from the right keeps the right part: every vertex right of the centre.
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillOrigin = 1;
    img->setFillAmount(0.5f);
    v.clear();
    img->buildGeometry(v);
    // Area alone cannot tell the left half from the right. The image is centred on x 0, so the
    // kept half has no negative x beyond rounding.
    for (auto& p : v) EXPECT_GE(p.position.x, -1e-4f);
}

TEST_F(GraphicsTest, RawImageWindowRepeatsTheTexture) {
    Canvas* canvas = makeCanvas();
    auto* raw = GameObject::createUI("scroll", canvas->gameObject())->addComponent<RawImage>();
    raw->rectTransform()->setSizeDelta({300, 100});
    // The window runs from u 0.5 to 2.5. It is cut at whole numbers into pieces 75, 150 and 75
    // units wide, two triangles each, so that every piece can use coordinates from 0 to 1.
    raw->uvRect = {0.5f, 0, 2, 1};
    std::vector<UiVertex> v;
    raw->buildGeometry(v);
    ASSERT_EQ(v.size(), 18u) << "cut at u = 1 and u = 2: three pieces";
    for (auto& p : v) {
        EXPECT_GE(p.uv.x, -1e-5f);
        EXPECT_LE(p.uv.x, 1 + 1e-5f);
    }
    // Vertices are in world units, so the scale applies once to the width and once to the height.
    EXPECT_NEAR(area(v), 300 * 100 * canvas->worldScale() * canvas->worldScale(), 1e-3f);
}

TEST_F(GraphicsTest, PreserveAspectAndNativeSize) {
    Canvas* canvas = makeCanvas();
    Image* img = makeImage("bubble", canvas->gameObject(), {0, 0}, {400, 100});
    img->setSprite(Sprite::fromTexture(Texture::fromPixels(20, 10, std::vector<uint8_t>(800, 255))));
    img->preserveAspect = true;
    // The picture is 2:1, so in a 400 x 100 box the height is the limit: it is drawn 200 x 100 and
    // centred, starting at x -100.
    EXPECT_EQ(img->drawRect(), (Rect{-100, -50, 200, 100}));
    img->setNativeSize();
    // Native size makes one canvas unit per pixel.
    EXPECT_EQ(img->rectTransform()->rect().size(), (Vec2{20, 10}));
}

TEST_F(GraphicsTest, LayoutGroupsArrangeActiveChildrenUntilDisabled) {
    Canvas* canvas = makeCanvas();
    GameObject* column = GameObject::createUI("column", canvas->gameObject());
    column->rectTransform()->setSizeDelta({300, 600});
    auto* layout = column->addComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->padding.top = 20;
    layout->childAlignment = ChildAlignment::UpperCenter;
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(GameObject::createUI("item" + std::to_string(i), column));
        items.back()->rectTransform()->setSizeDelta({100, 50 + 10 * float(i)});
    }
    // Done before the first frame, so the layout never places this item.
    items[1]->setActive(false);
    t.frames(1);
    // The rect is relative to the pivot, so adding its yMax to the local position gives the top
    // edge in the column's space, where the column's own top is at 300.
    auto top = [](GameObject* g) { return g->rectTransform()->localPosition().y + g->rectTransform()->rect().yMax(); };
    EXPECT_FLOAT_EQ(top(items[0]), 300 - 20);
    // The first item is 50 high, so the third starts at 280 - 50 - 10 = 220.
    EXPECT_FLOAT_EQ(top(items[2]), 300 - 20 - 50 - 10) << "inactive children take no place";
    EXPECT_FLOAT_EQ(items[2]->rectTransform()->localPosition().x, 0);

    // Disabled: children stay where they are, a new child keeps its world position.
    layout->setEnabled(false);
    items[0]->rectTransform()->setAnchoredPosition({-80, 0});
    GameObject* late = GameObject::createUI("late", canvas->gameObject());
    late->rectTransform()->setAnchoredPosition({500, 0});
    Vec3 world = late->transform().position();
    // Reparenting keeps the world position, and the frames that follow must not let the disabled
    // group move the child.
    late->setParent(column);
    t.frames(2);
    EXPECT_EQ(items[0]->rectTransform()->anchoredPosition(), (Vec2{-80, 0}));
    EXPECT_NEAR(late->transform().position().x, world.x, 1e-5f);

    // A grid with two fixed columns fills rows left to right, top to bottom.
    GameObject* grid = GameObject::createUI("grid", canvas->gameObject());
    grid->rectTransform()->setSizeDelta({400, 400});
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->cellSize = {100, 80};
    g->spacing = {20, 10};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(GameObject::createUI("c", grid));
    t.frames(1);
    auto bl = [](GameObject* c) {
        return c->rectTransform()->localPosition().xy() +
               Vec2{c->rectTransform()->rect().x, c->rectTransform()->rect().y};
    };
    // The grid spans -200 to 200, so the first cell's bottom is 200 - 80 = 120. The next column
    // starts at -200 + 100 + 20 = -80 and the next row at 120 - 80 - 10 = 30.
    EXPECT_EQ(bl(cells[0]), (Vec2{-200, 120}));
    EXPECT_EQ(bl(cells[1]), (Vec2{-80, 120}));
    EXPECT_EQ(bl(cells[2]), (Vec2{-200, 30}));
    // The cells were created without a size; the grid gives them its own.
    EXPECT_EQ(cells[2]->rectTransform()->rect().size(), (Vec2{100, 80}));
}

}  // namespace
