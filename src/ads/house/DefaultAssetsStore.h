#pragma once
// The default house advert on disk: "default_icon.png", "default_banner.png", "default_video.mp4"
// in the data folder and the keys "default_title_vey" and "default_url_vey" in the settings store.
//
// A replacement is one unit, even if the process dies at any moment:
//   1. the three new files are written complete under staging names (*.next, each atomically);
//   2. a journal ("default_replace.json": the new title and store address) is written atomically:
//      from here on the replacement will be finished;
//   3. each staged file is renamed over its default name, then the two keys are written, then the
//      journal is removed.
// Recover(), run before the default is read, finishes a replacement whose journal exists and
// throws away staged files without one. So a reader sees the old advert or the new one, never a mix.
#include <string>
#include <vector>

namespace JRB::Ads::DefaultAssetsStore {

inline constexpr const char* JournalPath = "default_replace.json";

// False (with `error`, old default untouched or replacement left to Recover) on a write failure.
bool Replace(const std::vector<uint8_t>& iconPng, const std::vector<uint8_t>& bannerPng,
             const std::string& videoSourceShortPath, const std::string& title, const std::string& url,
             std::string& error);
void Recover();

}  // namespace JRB::Ads::DefaultAssetsStore
