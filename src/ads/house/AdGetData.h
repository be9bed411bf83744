#pragma once
// The house-ad server's reply to "ad-get": the adverts this device may be shown.
#include <string>
#include <vector>

namespace JRB::Ads {

struct AdsInfor {
    int id = 0;
    int ad_game_store_id = 0;
    std::string icon, title, short_, video_url, website, banner, install_url;

    int Id() const { return id; }
    int Ad_game_store_id() const { return ad_game_store_id; }
    const std::string& Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Short() const { return short_; }
    const std::string& Video_url() const { return video_url; }
    const std::string& Website() const { return website; }
    const std::string& Banner() const { return banner; }
    const std::string& Install_url() const { return install_url; }
};

struct AdGetData {
    std::string code;
    int ad_count = 0;  // how many house adverts the every-third rule may show on this device
    std::vector<AdsInfor> data;

    const std::string& Code() const { return code; }
    int Ad_count() const { return ad_count; }
    const std::vector<AdsInfor>& Data() const { return data; }

    // Reads a reply body. Members of the wrong kind are tolerated where the meaning is plain: a
    // number where text is declared (the server sends `code` as a number) becomes its decimal text,
    // a numeric text where a number is declared becomes the number; unknown members are ignored and
    // missing ones keep their defaults. False (with `error`) when the body is not a JSON object or
    // `data` is not a list of objects; never throws.
    static bool FromJson(const std::string& body, AdGetData& out, std::string& error);
};

}  // namespace JRB::Ads
