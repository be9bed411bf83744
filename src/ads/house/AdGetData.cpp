/*
 * Turns the server's reply into an AdGetData, forgiving about the type of single members but
 * strict about the overall shape. FromJson walks the object and its "data" list and reads the
 * members through text() and number(), which convert between strings and numbers and fall back to
 * an empty string or 0. The result is built in a local and moved out at the end, so a refused body
 * leaves `out` as it was.
 */
#include "src/ads/house/AdGetData.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace JRB::Ads {

namespace {

using nlohmann::json;

// Numbers become their text, so a code sent as 200 or as "200" reads the same; null, booleans,
// lists and objects count as missing.
std::string text(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    if (it->is_number()) return it->dump();
    return {};
}

int number(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return 0;
    if (it->is_number_integer()) {
        int64_t v = it->get<int64_t>();
        // Clamped rather than wrapped: 3000000000 becomes 2147483647, not a negative number.
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int(v);
    }
    if (it->is_number()) {
        double v = it->get<double>();
        // The range is tested before the cast, because converting an out-of-range double to int is
        // undefined. Fractions are cut: 7.9 gives 7.
        return v >= 2147483647.0 ? INT32_MAX : v <= -2147483648.0 ? INT32_MIN : v == v ? int(v) : 0;
    }
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        int v = 0;
        // Reads the leading digits only: "12abc" gives 12, while "abc", an empty string or a
        // number too big for int gives 0.
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        return r.ec == std::errc() ? v : 0;
    }
    return 0;
}

}  // namespace

bool AdGetData::FromJson(const std::string& body, AdGetData& out, std::string& error) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so is refused by the next test.
    json j = json::parse(body, nullptr, false);
    if (!j.is_object()) {
        error = "the advert list is not a JSON object";
        return false;
    }
    AdGetData d;
    d.code = text(j, "code");
    d.ad_count = number(j, "ad_count");
    // A missing or null "data" is a valid reply with no adverts.
    if (auto it = j.find("data"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "the advert list's \"data\" is not a list";
            return false;
        }
        for (const json& a : *it) {
            // One bad entry refuses the whole list, including the adverts already read.
            if (!a.is_object()) {
                error = "an advert of the list is not a JSON object";
                return false;
            }
            AdsInfor ad;
            ad.id = number(a, "id");
            ad.ad_game_store_id = number(a, "ad_game_store_id");
            ad.icon = text(a, "icon");
            ad.title = text(a, "title");
            ad.short_ = text(a, "short");
            ad.video_url = text(a, "video_url");
            ad.website = text(a, "website");
            ad.banner = text(a, "banner");
            ad.install_url = text(a, "install_url");
            d.data.push_back(std::move(ad));
        }
    }
    out = std::move(d);
    return true;
}

}  // namespace JRB::Ads
