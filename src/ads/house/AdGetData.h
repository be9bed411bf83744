#pragma once
// The house-ad server's reply to "ad-get": the adverts this device may be shown.
#include <string>
#include <vector>

namespace JRB::Ads {

struct AdsInfor {
    int id = 0;
    int ad_game_store_id = 0;
    std::string icon, title, short_, video_url, website, banner, install_url;
};

struct AdGetData {
    std::string code;
    int ad_count = 0;  // how many house adverts the every-third rule may show on this device
    std::vector<AdsInfor> data;

    const std::string& Code() const { return code; }
    int Ad_count() const { return ad_count; }
    const std::vector<AdsInfor>& Data() const { return data; }
};

}  // namespace JRB::Ads
