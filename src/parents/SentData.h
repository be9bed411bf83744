#pragma once
// Everything the game sends out of the device, as tables: the house-ad device record (sent as the
// body of every house-ad server request) and the analytics events. The parents' page "What this
// game sends" is drawn from these tables, and tests check that the code sends nothing outside
// them; code that builds the record or an event takes its names from here.
#include <array>
#include <string_view>
#include <vector>

namespace Game::Scripts::Parents {

struct SentField {
    std::string_view name;     // as sent
    std::string_view meaning;  // in plain words, for parents
};

// The house-ad device record, members in the order they are sent.
inline constexpr std::array<SentField, 15> kDeviceRecord{{
    {"device_id", "a random id made once per install (not the phone's own id)"},
    {"email", "a fixed placeholder, never a real address"},
    {"country_code", "country guessed from the internet address, or \"Unknow\""},
    {"region_code", "region guessed from the internet address, or \"Unknow\""},
    {"year_of_birth", "always \"2020\", never asked"},
    {"gender", "always \"m\", never asked"},
    {"device_type", "phone, console or desktop"},
    {"brand", "always \"Unknow\""},
    {"manufacturer", "always \"Unknow\""},
    {"os_system", "the operating system's name and version"},
    {"os_version", "always \"Unknow\""},
    {"screen_resolution", "screen width x height in pixels"},
    {"game_store_id", "this game's number at the advert server"},
    {"fb_token", "the push-message token of this install (random)"},
    {"fb_topic", "always \"Game\""},
}};

inline constexpr std::string_view kDeviceRecordGoesTo =
    "the maker's own advert server, to choose and count its adverts for other games";

// The other services the game talks to, and what they learn.
inline constexpr std::array<SentField, 3> kOtherRecipients{{
    {"an internet-address lookup service",
     "one request at start; it sees the internet address, "
     "from which country and region are guessed"},
    {"the advert network", "requests for adverts, marked as for children"},
    {"the push-message service", "hands out the random token above"},
}};

struct SentEvent {
    // The event name as sent: <n> stands for a number, <word> for a lower-case word (may be empty).
    std::string_view pattern;
    std::string_view meaning;  // consecutive events of one meaning are listed together
};

// Analytics events. None carries a parameter but the advert revenue one, whose parameters are
// kRevenueParameters.
inline constexpr std::array<SentEvent, 27> kAnalyticsEvents{{
    {"play_level_<n>", "a mini-game started (its number)"},
    {"level_<n>", "play progress in a mini-game (numbers and item names only)"},
    {"session_<n>_<n>", "play progress in a mini-game (numbers and item names only)"},
    {"done_level_<n>", "play progress in a mini-game (numbers and item names only)"},
    {"quit_level_<n>", "play progress in a mini-game (numbers and item names only)"},
    {"level_<n>_<word>_correct", "play progress in a mini-game (numbers and item names only)"},
    {"level_<n>_<word>_wrong", "play progress in a mini-game (numbers and item names only)"},
    {"level_<n>_<n>_spawn", "play progress in a mini-game (numbers and item names only)"},
    {"level_<n>_<word>_back", "play progress in a mini-game (numbers and item names only)"},
    {"<word>_mute_background_music", "menu use"},
    {"<word>_unmute_background_music", "menu use"},
    {"mainmenu_play_button_clicked", "menu use"},
    {"mainmenu_dropdown_button_clicked", "menu use"},
    {"<word>_show_ads_inter", "an advert was shown (where, which network)"},
    {"inter_pos_<word>", "an advert was shown (where, which network)"},
    {"inter_show_<word>_<word>", "an advert was shown (where, which network)"},
    {"rv_display_<word>", "an advert was shown (where, which network)"},
    {"rv_show_<word>_<word>", "an advert was shown (where, which network)"},
    {"ri_pos_<word>", "an advert was shown (where, which network)"},
    {"ri_show_<word>", "an advert was shown (where, which network)"},
    {"icons_display", "an advert was shown (where, which network)"},
    {"native_display", "an advert was shown (where, which network)"},
    {"inter_click", "a grown-up went to the store from an advert (after the parental gate)"},
    {"rv_click", "a grown-up went to the store from an advert (after the parental gate)"},
    {"icons_click", "a grown-up went to the store from an advert (after the parental gate)"},
    {"native_click", "a grown-up went to the store from an advert (after the parental gate)"},
    {"paid_ad_impression", "what an advert earned: value in micros, currency, precision, ad unit, network"},
}};

inline constexpr std::array<std::string_view, 5> kRevenueParameters{"valuemicros", "currency", "precision", "adunitid",
                                                                    "network"};

// Whether an event name is one of the table's patterns.
bool IsListedEvent(std::string_view name);

inline constexpr std::string_view kAnalyticsGoesTo = "the app-analytics service, to count how the games are played";

}  // namespace Game::Scripts::Parents
