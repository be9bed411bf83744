// The game's colour-cue table and the art drawn from the art tools' copy of it must agree, or a
// child matching by shape would be told the wrong shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/kit/ColourCues.h"

namespace fs = std::filesystem;
using content::kit::kColourCues;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const fs::path kAssets = fs::path(ZUBBY_SOURCE_DIR) / "assets";

TEST(ColourCues, EveryColourHasItsOwnShape) {
    std::set<content::kit::CueShape> shapes;
    std::set<std::string_view> names;
    for (const auto& c : kColourCues) {
        shapes.insert(c.shape);
        names.insert(c.shapeName);
    }
    EXPECT_EQ(shapes.size(), kColourCues.size());
    EXPECT_EQ(names.size(), kColourCues.size());
}

TEST(ColourCues, CuePicturesDrawTheTablesShape) {
    for (const auto& c : kColourCues) {
        const std::string svg = Slurp(kAssets / c.art);
        ASSERT_FALSE(svg.empty()) << c.art;
        EXPECT_NE(svg.find("<!-- cue: " + std::string(c.shapeName) + " -->"), std::string::npos) << c.art;
    }
}

// The clothes, the friends of each colour and the buses carry the cue printed on them (the group
// is tagged with its shape).
TEST(ColourCues, ClothesFriendsAndBusesCarryTheirColoursCue) {
    const char* types[] = {"socks", "shirt", "trousers", "gloves", "hat", "scarf"};
    for (const auto& c : kColourCues) {
        const std::string tag = "class=\"cue-" + std::string(c.shapeName) + "\"";
        for (const char* t : types) {
            const fs::path p = kAssets / "art/items" / (std::string(t) + "_" + std::string(c.fileColour) + ".svg");
            EXPECT_NE(Slurp(p).find(tag), std::string::npos) << p;
        }
        for (const char* rig : {"ChildBoy", "ChildGirl"}) {
            const fs::path body = kAssets / "art/characters" / rig / ("body_" + std::string(c.fileColour) + ".svg");
            EXPECT_NE(Slurp(body).find(tag), std::string::npos) << body;
        }
        const fs::path bus = kAssets / "art/game2" / ("bus_" + std::string(c.fileColour) + ".svg");
        if (fs::exists(bus)) {
            EXPECT_NE(Slurp(bus).find(tag), std::string::npos) << bus;
        }
    }
}

// Game10's friends wear a shirt of the car colour they stand for, with its shape on the chest.
TEST(ColourCues, Game10FriendsWearTheirCarsColourAndShape) {
    const struct {
        const char* rig;
        const char* fileColour;
        const char* shape;
    } outfits[] = {{"Tizzy", "orange", "diamond"},
                   {"Moffle", "red", "star"},
                   {"Dorla", "violet", "flower"},
                   {"Gusko", "white", "moon"}};
    for (const auto& o : outfits) {
        const fs::path body = kAssets / "art/characters" / o.rig / ("body_" + std::string(o.fileColour) + ".svg");
        const std::string text = Slurp(body);
        EXPECT_NE(text.find("class=\"cue-" + std::string(o.shape)), std::string::npos) << body;
    }
}

}  // namespace
