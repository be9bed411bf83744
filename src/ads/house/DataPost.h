#pragma once
// The device record sent as the body of every house-ad command, and the IP lookup's reply it is
// built from. The record is made once per run and never changed.
#include <string>

namespace JRB::Ads {

struct IpUser {
    std::string status, country, countryCode, region, regionName, city, zip;
    float lat = 0, lon = 0;
    std::string timezone, isp, org, as, query;

    // Tolerant reader: missing or mistyped members stay empty; false when not a JSON object.
    static bool FromJson(const std::string& body, IpUser& out);
};

class DataPost {
public:
    // Built from the lookup's country and region ("Unknow" when it failed) and this moment's
    // device facts, settings and push token.
    DataPost(std::string countryCode, std::string regionCode);

    // One JSON object, members in the order the server expects, all strings.
    std::string ToJson() const;

    const std::string& Device_id() const { return device_id; }
    const std::string& Email() const { return email; }
    const std::string& Country_code() const { return country_code; }
    const std::string& Region_code() const { return region_code; }
    const std::string& Year_of_birth() const { return year_of_birth; }
    const std::string& Gender() const { return gender; }
    const std::string& Device_type() const { return device_type; }
    const std::string& Brand() const { return brand; }
    const std::string& Manufacturer() const { return manufacturer; }
    const std::string& Os_system() const { return os_system; }
    const std::string& Os_version() const { return os_version; }
    const std::string& Screen_resolution() const { return screen_resolution; }
    const std::string& Game_store_id() const { return game_store_id; }
    const std::string& Fb_token() const { return fb_token; }
    const std::string& Fb_topic() const { return fb_topic; }

    void Device_id(std::string v) { device_id = std::move(v); }
    void Email(std::string v) { email = std::move(v); }
    void Country_code(std::string v) { country_code = std::move(v); }
    void Region_code(std::string v) { region_code = std::move(v); }
    void Year_of_birth(std::string v) { year_of_birth = std::move(v); }
    void Gender(std::string v) { gender = std::move(v); }
    void Device_type(std::string v) { device_type = std::move(v); }
    void Brand(std::string v) { brand = std::move(v); }
    void Manufacturer(std::string v) { manufacturer = std::move(v); }
    void Os_system(std::string v) { os_system = std::move(v); }
    void Os_version(std::string v) { os_version = std::move(v); }
    void Screen_resolution(std::string v) { screen_resolution = std::move(v); }
    void Game_store_id(std::string v) { game_store_id = std::move(v); }
    void Fb_token(std::string v) { fb_token = std::move(v); }
    void Fb_topic(std::string v) { fb_topic = std::move(v); }

    static constexpr const char* Unknown = "Unknow";  // spelled so: the server expects it
    static constexpr const char* PlaceholderEmail = "player@pebbleton.example";

private:
    std::string device_id, email, country_code, region_code, year_of_birth, gender, device_type, brand, manufacturer,
        os_system, os_version, screen_resolution, game_store_id, fb_token, fb_topic;
};

}  // namespace JRB::Ads
