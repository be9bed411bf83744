/*
 * Reads the reply of the IP lookup and builds the device record from it. The constructor gathers
 * the values once, from the lookup's codes, the system, the settings and the push service, and
 * ToJson only writes out what was stored then.
 */
#include "src/ads/house/DataPost.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "src/ads/house/VeyAdsConfig.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/analytics/FirebaseMessageManager.h"

namespace JRB::Ads {

bool IpUser::FromJson(const std::string& body, IpUser& out) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so returns false.
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return false;
    auto s = [&](const char* k) {
        auto it = j.find(k);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto f = [&](const char* k) {
        auto it = j.find(k);
        // A whole number such as 12 is accepted and becomes 12.0, but the text "12" gives 0, the
        // same as a missing member.
        return it != j.end() && it->is_number() ? it->get<float>() : 0.0f;
    };
    IpUser u;
    u.status = s("status"), u.country = s("country"), u.countryCode = s("countryCode"), u.region = s("region");
    u.regionName = s("regionName"), u.city = s("city"), u.zip = s("zip"), u.lat = f("lat"), u.lon = f("lon");
    u.timezone = s("timezone"), u.isp = s("isp"), u.org = s("org"), u.as = s("as"), u.query = s("query");
    // Assigned only at the end, so a failed read leaves the caller's value untouched.
    out = std::move(u);
    return true;
}

DataPost::DataPost(std::string countryCode, std::string regionCode) {
    using engine::Application;
    // A random id made once per install and kept in the data folder, never a hardware identifier.
    device_id = Application::deviceUniqueIdentifier();
    // Email, birth year and gender are fixed values, the same on every device, and tell nothing
    // about the player.
    email = PlaceholderEmail;
    country_code = std::move(countryCode);
    region_code = std::move(regionCode);
    year_of_birth = "2020";
    gender = "m";
    static const char* kTypes[] = {"Unknown", "Handheld", "Console", "Desktop"};
    // The enum's value is the index, so its order must match this table: 1 gives "Handheld".
    device_type = kTypes[int(Application::deviceType())];
    brand = Unknown;
    manufacturer = Unknown;
    os_system = Application::operatingSystem();
    os_version = Unknown;
    screen_resolution = std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    const VeyAdsConfig* config = VeyAdsNetworking::Config();
    // Without loaded settings the id is sent as "0".
    game_store_id = std::to_string(config ? config->GameStoreId() : 0);
    auto* fcm = JRB::FirebaseLib::FCM::FirebaseMessageManager::Instance();
    // A token that becomes ready after this point is not picked up by the record on its own.
    fb_token = fcm && fcm->IsTokenReady() ? fcm->UserToken() : "";
    fb_topic = "Game";
}

std::string DataPost::ToJson() const {
    // The ordered type keeps the members in the order written below; the plain json type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["device_id"] = device_id;
    j["email"] = email;
    j["country_code"] = country_code;
    j["region_code"] = region_code;
    j["year_of_birth"] = year_of_birth;
    j["gender"] = gender;
    j["device_type"] = device_type;
    j["brand"] = brand;
    j["manufacturer"] = manufacturer;
    j["os_system"] = os_system;
    j["os_version"] = os_version;
    j["screen_resolution"] = screen_resolution;
    j["game_store_id"] = game_store_id;
    j["fb_token"] = fb_token;
    j["fb_topic"] = fb_topic;
    // Device facts come from the system (uname, files): bytes that are no UTF-8 are sent replaced
    // rather than throwing out of the record.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace JRB::Ads
