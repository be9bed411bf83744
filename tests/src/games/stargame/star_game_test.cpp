// The game table's rows, and the star game that joins through one of them: its tile in the select
// panel opens it, the bot plays it to the end, and Next follows its row.
#include <gtest/gtest.h>

#include <cmath>

#include "../GameTestKit.h"
#include "StarGameManager.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/games/GameTable.h"

using namespace engine;
using Game::Scripts::Manager::All::GameManager;
using Game::Scripts::Manager::All::GameRow;
using Game::Scripts::Manager::All::GameTable;
using Game::Scripts::Manager::All::LevelKey;
using stargame::StarGameManager;

namespace {

TEST(GameTable, EveryRowHasItsTemplatesStrategiesAndTileAndLeadsToAGame) {
    games_test::SoundLog sounds;
    testing_support::TestRuntime t{"game-table"};
    // The tiles are looked up under a level's canvas, so some level has to be open first; the rows
    // themselves do not need one.
    games_test::openLevel(t, sounds, "GAME1");
    ASSERT_TRUE(GameTable::Find("STARGAME")) << "the tests' own row is in the table";
    int tiles = 0;
    for (const GameRow& row : GameTable::Rows()) {
        SCOPED_TRACE(row.key);
        for (const auto& a : row.arrangements) {
            EXPECT_TRUE(t.runtime.templates().has(a.templateName)) << a.templateName;
            EXPECT_TRUE(zubby::autoplay::hasStrategy(a.strategy)) << a.strategy;
        }
        // Next may lead to another game or back to HOME1; any other key would be a dead end.
        EXPECT_TRUE(GameManager::IsGameKey(row.next) || row.next == GameManager::HOME1) << row.next;
        // A row may do without a tile, and then it is neither counted nor looked up in the panel.
        if (row.tile == GameRow::kNoTile) continue;
        ++tiles;
        GameObject* tile = findObject("Canvas/SelectGame/" + row.key.str(), true);
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->getComponent<Button>(), nullptr);
        auto* picture = tile->getComponent<Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->sprite(), nullptr) << row.tileArt;
        // Inside the panel's cream area (1220 x 520 around y -35).
        Vec2 at = tile->rectTransform()->anchoredPosition(), size = tile->rectTransform()->sizeDelta();
        // Half of 1220 is 610 and half of 520 is 260, each with 0.5 to spare for rounding. A tile
        // 200 wide at x 500 reaches 600 and fits; at x 520 it reaches 620 and fails.
        EXPECT_LE(std::abs(at.x) + size.x / 2, 610.5f);
        EXPECT_LE(std::abs(at.y + 35) + size.y / 2, 260.5f);
    }
    EXPECT_EQ(tiles, 11);
}

TEST(GameTable, ARepeatedOrEmptyRowIsRefusedWithAnErrorAndAKeyTooLongNamesNothing) {
    LogCapture log;
    EXPECT_FALSE(GameTable::Add({.key = "GAME1", .arrangements = {{"Other", "Other"}}, .next = "GAME2"}));
    EXPECT_FALSE(GameTable::Add({.key = "NOGAME", .next = "GAME1"})) << "a row with nothing to play";
    EXPECT_TRUE(log.contains(LogLevel::Error, "GameTable"));
    // The refused row named the template "Other", so finding "Game1" shows that the first row was
    // kept and not replaced.
    EXPECT_EQ(GameTable::Find("GAME1")->Chosen().templateName, "Game1");
    EXPECT_EQ(GameTable::Find("NOGAME"), nullptr);
    // One character over the limit gives an empty key, not a shortened one, so it cannot match
    // another game by its first letters.
    const LevelKey tooLong(std::string(LevelKey::kMaxLength + 1, 'G'));
    EXPECT_TRUE(tooLong.empty());
    EXPECT_FALSE(GameManager::IsGameKey(tooLong));
    EXPECT_FALSE(GameManager::IsGameKey(GameManager::HOME2));
}

class StarGameTest : public games_test::GameFixture<GameManager> {
protected:
    // Starts in GAME1, with gm as the GameManager, so that the star game has to be reached through
    // the panel or by the bot.
    StarGameTest() : GameFixture("star-game", "GAME1", 1) {}
    void BeforeOpen() override { engine::ads::AdNetwork::get().applyMode("stall"); }  // no advert over the menu
    void tap(const std::string& path) {
        GameObject* g = findObject(path, true);
        ASSERT_NE(g, nullptr) << path;
        input.tap(ScriptedInput::Target::of(g));
        t.frames(3);
    }
};

TEST_F(StarGameTest, ItsTileOpensItAndNextAfterItFollowsItsRow) {
    t.seconds(2.1);  // the cover has faded: the panel opens
    tap("Canvas/BtnGame/Menu");
    tap("Canvas/SelectGame/STARGAME");
    t.frames(2);
    EXPECT_EQ(gm->GameLevel(), "STARGAME");
    ASSERT_NE(StarGameManager::Instance(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    // Already known before the round is played, as it comes from the row of the level now open.
    EXPECT_EQ(GameManager::NextGame(), "GAME1");
    // Gives the cover the same 2.1 s to fade in the newly opened level before the star is tapped.
    t.seconds(2.1);
    // Three taps match the three turns set by the template: the first two only score, the third
    // hides the star and brings the menu.
    for (int i = 0; i < 3; ++i) {
        input.tap(ScriptedInput::Target::of(StarGameManager::Instance()->Star()));
        t.frames(3);
    }
    ASSERT_TRUE(games_test::finishMenuShown());
    EXPECT_TRUE(sounds.has("AnMung"));
    tap("Canvas/MenuFinish/Next");
    t.seconds(0.5);
    EXPECT_EQ(gm->GameLevel(), "GAME1");
}

TEST_F(StarGameTest, TheBotPlaysItToTheEnd) {
    t.runtime.scenes().loadSceneNow("Menu");
    t.frames(1);
    GameManager::SetNextGame("STARGAME");  // as --level does once the menu is up
    zubby::autoplay::Settings settings;
    // One game is enough to finish the bot, and the game's time limit of 60 matches the loop
    // below.
    settings.gamesLimit = 1;
    settings.gameTimeLimit = 60;
    zubby::autoplay::Autoplay bot(settings);
    // At 60 frames a second this allows 3600 frames, one minute. The bound keeps a stuck bot from
    // hanging the test, and the assertion after the loop tells the two endings apart.
    for (int i = 0; i < 60 * 60 && !bot.finished(); ++i) {
        bot.tick();
        t.frames(1);
    }
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitCode(), 0);
    EXPECT_TRUE(sounds.has("AnMung")) << "the finish menu came up";
    EXPECT_EQ(gm->GameLevel(), "GAME1") << "the bot pressed Next";
}

}  // namespace
