#pragma once
// Runs the real zubby binary (headless) and collects what it printed.
#include <string>
#include <vector>

namespace testing_support {

struct ZubbyRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together, in order
    bool contains(const std::string& s) const { return output.find(s) != std::string::npos; }
    int count(const std::string& s) const;
};

// Which house adverts the run's house-ad server offers: its catalogue, or none (for flows that
// tap through the game: a house advert arrives over the network in real time, so whether one
// covers the screen at a given game time would depend on the machine's speed).
enum class HouseAds { Catalogue, None };

// Adds --data-dir with a fresh temporary folder unless args already give one.
ZubbyRun runZubby(const std::vector<std::string>& args, int timeoutSeconds = 240,
                  HouseAds houseAds = HouseAds::Catalogue);

}  // namespace testing_support
