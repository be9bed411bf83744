#pragma once
// Everything the game sends out of the device, as tables: the house-ad device record (sent as the
// body of every house-ad server request) and the analytics events. The parents' page "What this
// game sends" is drawn from these tables, and tests check that the code sends nothing outside
// them; code that builds the record or an event takes its names from here.
#include <array>
#include <string_view>
#include <vector>

namespace Game::Scripts::Parents {

// One plain line of the parents' page: what is sent and why, in words a parent can judge.
struct SentLine {
    std::string_view plain;
};

// The house-ad device record's members, in the order they are sent, each with the plain line
// (an index into kDeviceRecordLines) that tells parents about it.
struct SentField {
    std::string_view name;  // as sent
    int line;
};

inline constexpr std::string_view kDeviceRecordGoesTo =
    "To our advert server, to choose which of our other games to show and to count them";

inline constexpr std::array<SentLine, 5> kDeviceRecordLines{{
    {"A random number made for this copy of the game (not the device's own number), so the server can tell "
     "one install from another."},
    {"The country and region, guessed from the internet address, or \"unknown\"."},
    {"What kind of device it is: computer or phone, its system and the screen size."},
    {"Which game is asking, and the group of messages it listens to."},
    {"Gender, year of birth and e-mail are fixed values, always \"m\", 2020 and a made-up address: nothing "
     "about your child is asked or sent."},
}};

inline constexpr std::array<SentField, 15> kDeviceRecord{{
    {"device_id", 0},
    {"email", 4},
    {"country_code", 1},
    {"region_code", 1},
    {"year_of_birth", 4},
    {"gender", 4},
    {"device_type", 2},
    {"brand", 2},
    {"manufacturer", 2},
    {"os_system", 2},
    {"os_version", 2},
    {"screen_resolution", 2},
    {"game_store_id", 3},
    {"fb_token", 0},
    {"fb_topic", 3},
}};

// The other services the game talks to: what they learn, and the technical names of it.
struct OtherRecipient {
    std::string_view plain;
    std::string_view technical;
};
inline constexpr std::array<OtherRecipient, 3> kOtherRecipients{{
    {"An internet-address lookup service, asked once at start-up: it sees the internet address, from which "
     "the country and region are guessed.",
     "IP geolocation request (country_code, region_code)"},
    {"The advert network, for the adverts it shows: every request is marked as made for children.",
     "ad requests with the child-directed treatment tag"},
    {"The push-message service, which hands out the random number of this install used above.", "fb_token"},
}};

inline constexpr std::string_view kNothingElse =
    "Nothing else leaves the device: no names, photos, contacts or precise location. The random numbers are "
    "made new when the game is installed again.";

struct SentEvent {
    // The event name as sent: <n> stands for a number, <word> for a lower-case word (may be empty).
    std::string_view pattern;
    std::string_view meaning;  // consecutive events of one meaning are listed together
};

// Analytics events. None carries a parameter but the advert revenue one, whose parameters are
// kRevenueParameters.
inline constexpr std::array<SentEvent, 27> kAnalyticsEvents{{
    {"play_level_<n>", "Which mini-game was started (its number)."},
    {"level_<n>", "How play went in a mini-game: numbers and the names of toys only."},
    {"session_<n>_<n>", "How play went in a mini-game: numbers and the names of toys only."},
    {"done_level_<n>", "How play went in a mini-game: numbers and the names of toys only."},
    {"quit_level_<n>", "How play went in a mini-game: numbers and the names of toys only."},
    {"level_<n>_<word>_correct", "How play went in a mini-game: numbers and the names of toys only."},
    {"level_<n>_<word>_wrong", "How play went in a mini-game: numbers and the names of toys only."},
    {"level_<n>_<n>_spawn", "How play went in a mini-game: numbers and the names of toys only."},
    {"level_<n>_<word>_back", "How play went in a mini-game: numbers and the names of toys only."},
    {"<word>_mute_background_music", "Which menu buttons were used."},
    {"<word>_unmute_background_music", "Which menu buttons were used."},
    {"mainmenu_play_button_clicked", "Which menu buttons were used."},
    {"mainmenu_dropdown_button_clicked", "Which menu buttons were used."},
    {"<word>_show_ads_inter", "That an advert was shown, where in the game and from which advert network."},
    {"inter_pos_<word>", "That an advert was shown, where in the game and from which advert network."},
    {"inter_show_<word>_<word>", "That an advert was shown, where in the game and from which advert network."},
    {"rv_display_<word>", "That an advert was shown, where in the game and from which advert network."},
    {"rv_show_<word>_<word>", "That an advert was shown, where in the game and from which advert network."},
    {"ri_pos_<word>", "That an advert was shown, where in the game and from which advert network."},
    {"ri_show_<word>", "That an advert was shown, where in the game and from which advert network."},
    {"icons_display", "That an advert was shown, where in the game and from which advert network."},
    {"native_display", "That an advert was shown, where in the game and from which advert network."},
    {"inter_click", "That a grown-up went to the store from an advert (only after the grown-ups' check)."},
    {"rv_click", "That a grown-up went to the store from an advert (only after the grown-ups' check)."},
    {"icons_click", "That a grown-up went to the store from an advert (only after the grown-ups' check)."},
    {"native_click", "That a grown-up went to the store from an advert (only after the grown-ups' check)."},
    {"paid_ad_impression", "What a shown advert earned us: the amount, its currency and the advert's network."},
}};

inline constexpr std::array<std::string_view, 5> kRevenueParameters{"valuemicros", "currency", "precision", "adunitid",
                                                                    "network"};

// Whether an event name is one of the table's patterns.
bool IsListedEvent(std::string_view name);

inline constexpr std::string_view kAnalyticsGoesTo = "To the app-analytics service, to count how the games are played";

}  // namespace Game::Scripts::Parents
