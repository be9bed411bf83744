#pragma once
// Everything the game sends out of the device, as tables: the house-ad device record (sent as the
// body of every house-ad server request) and the analytics events. The parents' page "What this
// game sends" is drawn from these tables, and tests check that the code sends nothing outside
// them; code that builds the record or an event takes its names from here.
#include <array>
#include <string_view>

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

struct SentEvent {
    std::string_view pattern;  // the event name; <...> parts are filled in
    std::string_view meaning;
};

// Analytics events (names only: no event carries a parameter but the ad revenue one).
inline constexpr std::array<SentEvent, 12> kAnalyticsEvents{{
    {"play_level_<n>", "a mini-game started (its number)"},
    {"inter_show_vey_ads_", "a full-screen advert for another game was shown"},
    {"inter_click", "a grown-up opened the store from that advert"},
    {"rv_show_vey_ads_", "a video advert for another game was shown"},
    {"rv_click", "a grown-up opened the store from that video"},
    {"icons_display", "the icons of other games were shown"},
    {"icons_click", "a grown-up opened the store from an icon"},
    {"native_display", "the panel of other games was shown"},
    {"native_click", "a grown-up opened the store from that panel"},
    {"paid_ad_impression", "what an advert earned (value, currency, ad unit, network)"},
    {"level_<n>_..., session_..., done_level_<n>, quit_level_<n>", "play progress (names only)"},
    {"..._mute_background_music, mainmenu_..._clicked", "menu use (names only)"},
}};

inline constexpr std::string_view kAnalyticsGoesTo =
    "the app-analytics service, to count how the games are played";

}  // namespace Game::Scripts::Parents
