#pragma once
// Opening one of the studio's other apps, shared by every cross-promotion view: start it when it
// is installed, otherwise open its store page. Always behind the parental gate: the action runs
// only once an adult has passed it.
#include <functional>
#include <string>

namespace JRB::Ads::CrossPromo {

// The store's public page of an app; "{0}" is the package id.
inline constexpr const char* PlayStoreUrl = "https://play.google.com/store/apps/details?id={0}";

// PlayStoreUrl with the package id in place of "{0}".
std::string StorePageOf(const std::string& packageName, const std::string& storeUrl = PlayStoreUrl);

// After the gate: launch `packageName` through the platform's app launcher, or open its store
// page when it is not installed or will not start. `onOpened` runs when either happened.
void OpenPromotedApp(const std::string& packageName, std::function<void()> onOpened = {},
                     const std::string& storeUrl = PlayStoreUrl);

// After the gate: open a store or web address (https or the store's own scheme only).
// `onOpened` runs when it was opened.
void OpenPromotedUrl(const std::string& url, std::function<void()> onOpened = {});

}  // namespace JRB::Ads::CrossPromo
