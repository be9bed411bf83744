// The street (Game2, and Game3's intro) and Game3's classroom are drawn from pieces: flat fills and
// pictures each cut to its own box. A piece whose box is not its picture's size gets scaled (blurred,
// and rasterised again at a size of its own); a box put in the wrong place shows in the drawn scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "src/games/GameTestKit.h"
#include "src/games/game2/Game2Manager.h"
#include "src/games/game3/Game3Manager.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

using games_test::Spot;

class Scenery : public ::testing::Test {
protected:
    games_test::SoundLog sounds;  // outlives the runtime
    testing_support::TestRuntime t{"scenery"};

    // Every piece is a 1:1 picture or an opaque flat fill, and stays on the screen.
    static void expectPiecesAtTheirOwnSize(GameObject* group) {
        ASSERT_NE(group, nullptr);
        ASSERT_GT(group->childCount(), 0);
        for (int i = 0; i < group->childCount(); ++i) {
            GameObject* piece = group->child(i);
            auto* img = piece->getComponent<Image>();
            ASSERT_NE(img, nullptr) << piece->name();
            const Vec2 size = piece->rectTransform()->rect().size();
            const Vec2 at = piece->rectTransform()->anchoredPosition();
            EXPECT_LE(std::abs(at.x) + size.x / 2, 960.0f) << piece->name();
            EXPECT_LE(std::abs(at.y) + size.y / 2, 540.0f) << piece->name();
            if (!img->sprite()) {
                EXPECT_EQ(img->color().a, 1.0f) << "a fill is opaque";
                continue;
            }
            const auto& tex = img->sprite()->texture;
            ASSERT_TRUE(tex);
            EXPECT_EQ(float(tex->width), size.x) << tex->path;
            EXPECT_EQ(float(tex->height), size.y) << tex->path;
        }
    }
};

// Spots away from the children, the bus, the school and the buttons at the moment each is looked at.
// What the street shows above the pavement, in Game2 and in Game3's intro alike:
const Spot kStreet[] = {{1000, 40, 0xA8E4FF, "sky"},
                        {1700, 130, 0xFFE04A, "sun"},
                        {100, 500, 0xFF8AC4, "the pink house's wall"},
                        {30, 620, 0x7DD67E, "the hills beside the pink house"}};
// Game2: between the waiting children.
const Spot kGame2Street[] = {{1270, 720, 0xE8DCCB, "pavement"},
                             {1270, 740, 0xCFC1AD, "the line along the pavement"},
                             {1270, 852, 0xB8B8C4, "kerb"},
                             {1270, 900, 0x6E6E7E, "road"}};
// Game3's intro: left of the bus stopped at the school.
const Spot kGame3Street[] = {{300, 720, 0xE8DCCB, "pavement"},
                             {300, 852, 0xB8B8C4, "kerb"},
                             {300, 1010, 0x6E6E7E, "road"},
                             {140, 976, 0xFFFFFF, "the first lane mark"}};
const Spot kClassroom[] = {{1000, 30, 0xFFD8A0, "the wall's top band"},
                           {1380, 300, 0xFFE9C2, "wall beside the shelf"},
                           {1230, 420, 0x3F7A5A, "blackboard"},
                           {1560, 240, 0xFFFFFF, "the clock's face"},
                           {500, 920, 0xA8E4FF, "rug"},
                           {1880, 1000, 0xE7A866, "floor beside the rug"}};

TEST_F(Scenery, Game2StreetShowsHousesPavementAndRoad) {
    games_test::openLevel(t, sounds, "GAME2");
    auto* gm = Game::Scripts::Gameplay::Game2::Game2Manager::Instance();
    ASSERT_NE(gm, nullptr);
    expectPiecesAtTheirOwnSize(gm->gameObject()->findChild("Background"));
    t.seconds(2);
    games_test::expectDrawnColours(kStreet);
    games_test::expectDrawnColours(kGame2Street);
}

TEST_F(Scenery, Game3ShowsTheStreetInItsIntroThenTheClassroom) {
    games_test::openLevel(t, sounds, "GAME3");
    auto* gm = Game::Scripts::Gameplay::Game3::Game3Manager::Instance();
    ASSERT_NE(gm, nullptr);
    GameObject* root = gm->gameObject();
    GameObject* intro = root->findChild("IntroGame3");
    ASSERT_NE(intro, nullptr);
    expectPiecesAtTheirOwnSize(intro->findChild("Street"));
    expectPiecesAtTheirOwnSize(root->findChild("Background"));

    ASSERT_TRUE(games_test::runUntil(
        t, [&] { return intro->activeInHierarchy(); }, 5));
    t.seconds(5);  // the cover has faded, the bus has stopped at the school
    games_test::expectDrawnColours(kStreet);
    games_test::expectDrawnColours(kGame3Street);
    ASSERT_TRUE(games_test::runUntil(
        t, [&] { return gm->WishesShown(); }, 30));
    games_test::expectDrawnColours(kClassroom);
}

}  // namespace
