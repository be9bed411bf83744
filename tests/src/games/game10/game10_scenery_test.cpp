// Game10's scenery is built from pieces placed by a generated table: each piece must be a picture
// of exactly its box (drawn 1:1, never scaled), every panel must stand on the opaque ground strip,
// and the drawn scene must show the sky, the grass and the school where the art puts them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../GameTestKit.h"
#include "content/games/game10/Game10Scenery.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/games/game10/Game10ManagerV2.h"
#include "support/UiTestHelpers.h"

using namespace engine;
using content::game10::kScenery;
using content::game10::ScenePanel;
using content::game10::ScenePiece;

namespace {

const ScenePanel* panelNamed(std::string_view name) {
    for (const ScenePanel& p : kScenery)
        if (p.name == name) return &p;
    return nullptr;
}

TEST(Game10Scenery, PiecesArePicturesOfTheirOwnSizeAndPanelsStandOnTheGround) {
    testing_support::TestRuntime t{"game10-scenery"};
    for (const ScenePanel& panel : kScenery)
        for (const ScenePiece& s : panel.pieces) {
            const std::string what = std::string(panel.name) + ": " + (s.art ? s.art : "fill");
            EXPECT_GT(s.w, 0) << what;
            EXPECT_GT(s.h, 0) << what;
            if (!s.art) continue;
            std::string art = s.art;
            const size_t open = art.find(content::game10::kColour);
            for (const char* colour : {"red", "white", "orange", "violet"}) {
                std::string file = art;
                if (open != std::string::npos) file.replace(open, content::game10::kColour.size(), colour);
                auto tex = Texture::fromFile(Application::assetPath(file));
                ASSERT_TRUE(tex) << what << " in " << colour;
                EXPECT_EQ(tex->width, s.w) << file;
                EXPECT_EQ(tex->height, s.h) << file;
            }
        }
    const char* journey[] = {"school", "road", "candy_shop", "house", "house_zubby"};
    for (const char* name : journey) {
        const ScenePanel* p = panelNamed(name);
        ASSERT_TRUE(p) << name;
        ASSERT_FALSE(p->pieces.empty()) << name;
        const ScenePiece& ground = p->pieces.front();
        EXPECT_STREQ(ground.art, "art/game10/ground.svg") << name << " is drawn first on the ground";
        EXPECT_EQ(ground.x, 0) << name;
        EXPECT_EQ(ground.w, 1920) << name;
        EXPECT_EQ(ground.y + ground.h, 1080) << name;
    }
    // Two copies of the cloud layer tile side by side: nothing may cross the screen's left or right edge.
    const ScenePanel* clouds = panelNamed("clouds");
    ASSERT_TRUE(clouds);
    for (const ScenePiece& s : clouds->pieces) {
        EXPECT_GE(s.x, 0) << s.art;
        EXPECT_LE(s.x + s.w, 1920) << s.art;
    }
    ASSERT_TRUE(panelNamed("sky"));
}

TEST(Game10Scenery, TheGroundStripHidesWhatLiesUnderIt) {
    // Opaque throughout, the strip is copied and nothing under it is drawn.
    testing_support::TestRuntime t{"game10-ground"};
    Canvas* canvas = testing_support::makeCanvas();
    auto picture = SdlOffscreen::create();
    ASSERT_TRUE(picture);
    auto* under = testing_support::makeImage("Under", canvas->gameObject(), {0, -320}, {400, 200});
    under->setColor(Color{1, 0, 0, 1});
    const ScenePiece& g = panelNamed("road")->pieces.front();
    auto* ground = testing_support::makeImage("Ground", canvas->gameObject(), {0, 540 - (g.y + g.h / 2.0f)},
                                              {float(g.w), float(g.h)});
    ground->setSprite(Sprite::load(g.art));
    for (int i = 0; i < 2; ++i) {  // the picture is known from the first frame on
        t.frames(1);
        picture->draw();
    }
    EXPECT_EQ(picture->stats().items, 1);
}

class Game10SceneDrawn : public ::testing::Test {
protected:
    games_test::SoundLog sounds;
    testing_support::TestRuntime t{"game10-drawn"};
};

TEST_F(Game10SceneDrawn, ShowsSkyGrassAndSchoolWhereTheArtPutsThem) {
    LogCapture log;
    games_test::openLevel(t, sounds, "GAME10");
    ASSERT_NE(Game::Scripts::Gameplay::Game10V2::Game10ManagerV2::Instance(), nullptr);
    t.seconds(2);  // past the cover's fade; the friends wait in the yard
    EXPECT_FALSE(log.contains(LogLevel::Error, "scenery")) << "every panel the template names has pieces";
    // Away from the friends, the train and the buttons.
    const games_test::Spot spots[] = {{300, 40, 0xC9EEFF, "sky"},
                                      {960, 670, 0x7DD67E, "grass between the ground's edge and its darker line"},
                                      {590, 350, 0xFFE9C2, "the school's wall beside its left window"},
                                      {1560, 280, 0xF2483F, "the school's flag"}};
    games_test::expectDrawnColours(spots);
}

}  // namespace
