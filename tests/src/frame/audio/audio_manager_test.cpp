/*
 * Drives AudioManager inside a test runtime and checks it from two sides. With the real sound list
 * loaded, the tests play, pause or stop clips and read the state of the AudioSource held by the
 * list entry. With an empty list each clip request fails, and the warnings it leaves tell which
 * names were asked for; missing() turns them back into names. The last tests load a scene twice to
 * check the single instance, and feed broken files to Sound::ReadList, which logs the trouble and
 * returns what it could read.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "src/frame/audio/AudioManager.h"
#include "support/TestRuntime.h"

using namespace engine;
using namespace Game::Scripts::Manager::All;

namespace {

// Built on the source directory, so the tests read the authored list in the source tree and fail
// when an edit there breaks a name the code asks for.
const std::string kList = std::string(ZUBBY_SOURCE_DIR) + "/content/audio/sounds.json";

// gtest builds a new fixture for each test, so captured lines do not carry over. Members are built
// in order and destroyed in reverse, so the capture starts once the runtime is up and ends before
// it goes.
struct Audio : ::testing::Test {
    testing_support::TestRuntime t{"audio"};
    LogCapture log;
    // Sources are made at creation, so the list goes in while the object is inactive.
    AudioManager* build(std::vector<Sound> sounds, const std::string& name = "AudioManager") {
        GameObject* g = GameObject::create(name);
        g->setActive(false);
        auto* m = g->addComponent<AudioManager>();
        m->sounds = std::move(sounds);
        g->setActive(true);
        return m;
    }
    // Takes the first entry with this name. Null means either that no entry has the name or that
    // the entry holds no source, so a test that is not sure of both must check before use.
    AudioSource* source(AudioManager* m, const std::string& name) {
        for (auto& s : m->sounds)
            if (s.name == name) return s.source.get();
        return nullptr;
    }
    // The names the manager was asked for and did not have, in order.
    std::vector<std::string> missing() {
        std::vector<std::string> out;
        // The group captures the name: "Sound: Red not found!" gives "Red". The pattern must
        // follow the wording of the manager's warning, because a line that does not match is
        // passed over without a sign.
        std::regex re("^Sound: (.*) not found!$");
        for (auto& l : log.lines()) {
            std::smatch m;
            if (l.level == LogLevel::Warning && std::regex_match(l.text, m, re)) out.push_back(m[1]);
        }
        return out;
    }
};

}  // namespace

TEST_F(Audio, TheAuthoredListHasEveryClipAndEachGetsItsSource) {
    auto list = Sound::ReadList(kList);
    // A lower bound lets clips be added without touching the test, while a list that could not be
    // read comes back too short and stops the test here.
    ASSERT_GE(list.size(), 50u);
    AudioManager* m = build(list);
    EXPECT_EQ(AudioManager::Instance(), m);
    for (auto& s : m->sounds) {
        ASSERT_TRUE(s.source) << s.name;
        EXPECT_TRUE(s.clip && s.clip->valid) << s.name;
        EXPECT_EQ(s.source->loop, s.loop);
        EXPECT_FLOAT_EQ(s.source->volume, s.volume);
        EXPECT_EQ(s.source->outputGroup, s.output);
    }
    // Every shortcut asks for a clip that is in the list.
    for (auto fn : {AudioManager::Play_BGM_MainMenu,       AudioManager::Play_SFX_Scary,
                    AudioManager::Play_SFX_Button,         AudioManager::Play_SFX_DropFail,
                    AudioManager::Play_SFX_FinishMiniGame, AudioManager::Play_SFX_FinishRoom,
                    AudioManager::Play_SFX_BowlPutDown,    AudioManager::Play_SFX_DropCorrect,
                    AudioManager::Play_SFX_Wrong,          AudioManager::Play_SFX_PopUp,
                    AudioManager::Play_SFX_Drag,           AudioManager::Play_SFX_BusOpenDoor,
                    AudioManager::Play_SFX_RemoveBus,      AudioManager::Play_SFX_TrungMocRa,
                    AudioManager::Play_SFX_TachTrung,      AudioManager::Play_SFX_MoTrung,
                    AudioManager::Play_SFX_Spawn,          AudioManager::Play_SFX_Nem,
                    AudioManager::Play_SFX_AnMung,         AudioManager::Play_SFX_CoiTau,
                    AudioManager::Play_Voice_Hello,        AudioManager::Play_Voice_Goodbye,
                    AudioManager::Play_Voice_Wow,          AudioManager::Play_Voice_Teacher,
                    AudioManager::Play_Voice_Cuoi,         AudioManager::Play_Voice_Hooray,
                    AudioManager::Play_Voice_GoodbyeTeam,  AudioManager::Play_Voice_Intro1,
                    AudioManager::Play_Voice_Intro2,       AudioManager::Stop_BGM_Gameplay,
                    AudioManager::Stop_SFX_DropCorrect})
        fn();
    // The random shortcuts need many calls to reach each of their names. With 8 voices drawn
    // evenly, 40 draws miss a given one with a chance of (7/8)^40, about 0.5%.
    for (int i = 0; i < 40; ++i) {
        AudioManager::Play_BGM_RandomGameplay();
        AudioManager::Play_BGM_RandomVoice();
    }
    // An empty result means that no shortcut above asked for a name the list lacks; on failure the
    // output names the missing clips.
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(Audio, PlayNeverRestartsASoundingClipSoCallersStopFirst) {
    AudioManager* m = build(Sound::ReadList(kList));
    AudioSource* button = source(m, "Button");
    // Three frames at 60 a second take 0.05 s, so a clip longer than 0.06 s is still sounding at
    // the second Play. A shorter one would have ended and would rightly start again.
    ASSERT_TRUE(button && button->clip->length > 0.06);
    m->Play("Button");
    t.frames(3);
    double at = button->time();
    EXPECT_GT(at, 0);
    m->Play("Button");  // still sounding: one playback
    // An unchanged position shows that the second Play did nothing; a restart would have put it
    // back to 0.
    EXPECT_DOUBLE_EQ(button->time(), at);
    EXPECT_TRUE(button->isPlaying());

    AudioSource* correct = source(m, "True");
    AudioManager::Play_SFX_DropCorrect();
    t.frames(3);
    // Without this Stop the next Play would be ignored and the position would stay near 0.05 s
    // instead of 0. No frame runs before the checks, so 0 is exact.
    AudioManager::Stop_SFX_DropCorrect();
    AudioManager::Play_SFX_DropCorrect();
    EXPECT_TRUE(correct->isPlaying());
    EXPECT_DOUBLE_EQ(correct->time(), 0);

    // A paused clip does not count as playing: Play starts it over.
    t.frames(3);
    m->Pause("True");
    EXPECT_FALSE(correct->isPlaying());
    m->Play("True");
    EXPECT_TRUE(correct->isPlaying());
    EXPECT_DOUBLE_EQ(correct->time(), 0);

    // Once the clip has ended, Play starts it again.
    t.seconds(button->clip->length + 0.1);
    EXPECT_FALSE(button->isPlaying());
    m->Play("Button");
    EXPECT_TRUE(button->isPlaying());
}

TEST_F(Audio, UnknownNamesWarnAndChangeNothing) {
    AudioManager* m = build(Sound::ReadList(kList));
    m->Play("MainMenu");
    // Names are matched by case, so "Mainmenu" is not "MainMenu". Each of the three operations has
    // to leave one warning of its own.
    for (auto op : {&AudioManager::Play, &AudioManager::Stop, &AudioManager::Pause}) (m->*op)("Mainmenu");
    EXPECT_EQ(missing(), (std::vector<std::string>{"Mainmenu", "Mainmenu", "Mainmenu"}));
    // Still playing, so neither Stop nor Pause fell back on the entry whose name differs only in
    // case.
    EXPECT_TRUE(source(m, "MainMenu")->isPlaying());
}

TEST_F(Audio, StopAllSkipsEntriesWithoutASource) {
    AudioManager* m = build(Sound::ReadList(kList));
    m->Play("MainMenu");
    m->Play("Scary");
    // One empty source stands at the front and one at the end. StopAll has to step over the first
    // to reach the clips that are playing, and over the last without using a null source.
    m->sounds[0].source.reset();
    m->sounds.push_back(Sound{"Orphan", nullptr, "", 1, 1, false, nullptr});
    m->StopAll();
    for (auto& s : m->sounds)
        if (s.source) {
            EXPECT_FALSE(s.source->isPlaying()) << s.name;
        }
}

TEST_F(Audio, GenderAndColourShortcutsPickTheirClipOrNothing) {
    AudioManager* m = build({});  // every request shows up as a warning naming the clip
    // Pairs a shortcut with the names it should ask for, in order. An empty list means it must ask
    // for nothing, as for Gender(7), which is neither Boy nor Girl, and for the colours Blue and
    // Brown. The names are lookup keys, so their spelling has to stay as the sound list has it,
    // "Googbye" included.
    struct Case {
        std::function<void()> call;
        std::vector<std::string> asked;
    } cases[] = {
        {[] { AudioManager::Play_Voice_Thanks(Gender::Boy); }, {"ThankyouBoy"}},
        {[] { AudioManager::Play_Voice_Thanks(Gender::Girl); }, {"ThankyouGirl"}},
        {[] { AudioManager::Play_Voice_Thanks(Gender(7)); }, {}},
        {[] { AudioManager::Play_Voice_Fail(Gender::Boy); }, {"FailBoy"}},
        {[] { AudioManager::Play_Voice_Fail(Gender::Girl); }, {"FailGirl"}},
        {[] { AudioManager::Play_Voice_Color(ItemColor::Red); }, {"Red"}},
        {[] { AudioManager::Play_Voice_Color(ItemColor::Whilte); }, {"White"}},
        {[] { AudioManager::Play_Voice_Color(ItemColor::Orange); }, {"Orange"}},
        {[] { AudioManager::Play_Voice_Color(ItemColor::Violet); }, {"Violet"}},
        {[] { AudioManager::Play_Voice_Color(ItemColor::Blue); }, {}},
        {[] { AudioManager::Play_Voice_Color(ItemColor::Brown); }, {}},
        {[] { AudioManager::Stop_BGM_Gameplay(); }, {"Gameplay0", "Gameplay1"}},
        {[] { AudioManager::Play_Voice_Goodbye(); }, {"Googbye"}},
        {[] { AudioManager::Play_SFX_DropCorrect(); }, {"True"}},
    };
    for (auto& c : cases) {
        // Warnings pile up in the log, so without this each case would also see the names of the
        // cases before it.
        log.clear();
        c.call();
        EXPECT_EQ(missing(), c.asked);
    }
    (void)m;
}

TEST_F(Audio, RandomTunesAndVoicesDrawFromTheirWholeInclusiveRange) {
    build({});
    // A fixed seed makes the draws the same on each run, so the test cannot pass one time and fail
    // the next.
    Random::seed(7);
    for (int i = 0; i < 200; ++i) AudioManager::Play_BGM_RandomGameplay();
    auto tuneNames = missing();
    std::set<std::string> tunes(tuneNames.begin(), tuneNames.end());
    EXPECT_EQ(tunes, (std::set<std::string>{"GAME1", "GAME2", "GAME3"}));
    // Drops the tune warnings, which would otherwise be counted among the voices.
    log.clear();
    for (int i = 0; i < 400; ++i) AudioManager::Play_BGM_RandomVoice();
    auto asked = missing();
    std::set<std::string> voices(asked.begin(), asked.end());
    // Eight different names with both Random1 and Random8 among them show that the two ends of the
    // range can be drawn; an upper end left out would give 7.
    EXPECT_EQ(voices.size(), 8u);
    EXPECT_TRUE(voices.count("Random1") && voices.count("Random8"));
}

TEST_F(Audio, OneManagerLivesAcrossScenesAndASecondDestroysItself) {
    auto& scenes = t.runtime.scenes();
    auto list = Sound::ReadList(kList);
    // The builder runs on each load of Menu, so the second load makes a second AudioManager beside
    // the one that survived the first scene.
    scenes.registerScene("Menu", [&](Scene&) {
        GameObject* g = GameObject::create("AudioManager");
        g->addComponent<AudioManager>()->sounds = list;
    });
    scenes.loadSceneNow("Menu");
    AudioManager* first = AudioManager::Instance();
    ASSERT_TRUE(first);
    first->Play("MainMenu");
    scenes.loadScene("Menu");
    // Gives the requested load and the removal of the second manager time to happen before
    // anything is checked.
    t.frames(2);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_TRUE(source(first, "MainMenu")->isPlaying());
    int managers = 0;
    // Counts root objects that carry a manager. Comparing Instance() alone would not notice a
    // second one that stayed in the scene.
    scenes.forEachRoot([&](GameObject* g) { managers += g->getComponent<AudioManager>() != nullptr; });
    EXPECT_EQ(managers, 1);
}

TEST_F(Audio, ABrokenSoundListIsLoggedAndGivesWhatItCan) {
    std::string dir = testing_support::makeTempDir("sounds");
    // Gives the file text, the number of sounds that must still come back and a piece of the
    // expected log line. In the second case one entry has no name and the other a volume of the
    // wrong type, and one sound remains. In the third the clip path is refused but its entry still
    // counts.
    struct Case {
        const char* text;
        size_t sounds;
        const char* line;
    } cases[] = {
        {"{", 0, "Sound list is not a JSON list"},
        {R"([{"clip": "Button.wav"}, {"name": "Button", "clip": "Button.wav", "volume": "loud"}])", 1,
         "settings of the wrong type"},
        {R"([{"name": "Escape", "clip": "../../secret.wav"}])", 1, "refused"},
    };
    for (auto& c : cases) {
        log.clear();
        Files::writeTextAtomic(dir + "/s.json", c.text);
        auto list = Sound::ReadList(dir + "/s.json");
        EXPECT_EQ(list.size(), c.sounds) << c.text;
        EXPECT_TRUE(log.contains(c.line)) << c.text;
    }
    // A missing file is checked apart from the table because nothing is written for it; it gives
    // an empty list and a line at Error level.
    EXPECT_TRUE(Sound::ReadList(dir + "/none.json").empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "Sound list missing"));
    std::filesystem::remove_all(dir);
}
