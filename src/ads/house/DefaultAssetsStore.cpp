/*
 * Swaps the default advert's files and settings as one unit. Replace() stages and journals the new
 * set, and Recover() settles whatever an interrupted run left behind; both finish through
 * rollForward(), so completing at once and completing after a restart follow the same steps.
 * Whether a readable journal exists decides the fate of the staged files: with one they are moved
 * into place, without one they are deleted. Both functions work on the same fixed file names, so
 * calls must not overlap.
 */
#include "src/ads/house/DefaultAssetsStore.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/SettingsStore.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/VeyAdsLog.h"
#include "src/toolkit/FileLib.h"

namespace JRB::Ads::DefaultAssetsStore {

namespace {

using JRB::Common::FileLib;

// The order is icon, banner, video; Replace() relies on it when it writes by index.
const char* kFiles[] = {ConstValue::DefaultIconPath, ConstValue::DefaultBannerPath, ConstValue::DefaultVideoClipPath};

std::string full(const std::string& shortPath) { return FileLib::ConvertShortPathToFullPath(shortPath); }
// For example "default_icon.png" is staged as "default_icon.png.next", in the same folder as its
// target.
std::string staged(const char* name) { return full(std::string(name) + ".next"); }

// Temporary files of writes cut short ("<name>.tmp<pid>", "<name>.next.tmp<pid>").
void dropLeftovers() {
    std::string folder = FileLib::ConvertShortPathToFullPath(JournalPath);
    folder = folder.substr(0, folder.find_last_of('/'));
    std::error_code ec;
    // With an error code passed, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        // Both the name with its dot and ".tmp" must match: "default_icon.png.tmp812" is removed,
        // while "default_icon.png" and the staged "default_icon.png.next" stay.
        for (const char* f : {kFiles[0], kFiles[1], kFiles[2], JournalPath})
            if (n.rfind(std::string(f) + ".", 0) == 0 && n.find(".tmp") != std::string::npos) {
                std::error_code rm;
                std::filesystem::remove(e.path(), rm);
            }
    }
}

void dropStaged() {
    for (const char* f : kFiles) engine::Files::remove(staged(f));
}

// Step 3; safe to repeat: a staged file already moved is simply absent.
bool rollForward(const std::string& title, const std::string& url, std::string& error) {
    for (const char* f : kFiles) {
        std::string from = staged(f);
        // Stopping here leaves the journal in place, so the next Recover() carries on with the
        // files not yet moved.
        if (engine::Files::exists(from) && !engine::Files::rename(from, full(f), &error)) return false;
    }
    engine::SettingsStore::setString(ConstValue::DefaultTitleKey, title);
    engine::SettingsStore::setString(ConstValue::DefaultUrlGameKey, url);
    // The journal must go last. Removed any earlier, a crash before the settings were written
    // would leave the new files with the old title and address for good.
    engine::Files::remove(full(JournalPath));
    return true;
}

}  // namespace

bool Replace(const std::vector<uint8_t>& iconPng, const std::vector<uint8_t>& bannerPng,
             const std::string& videoSourceShortPath, const std::string& title, const std::string& url,
             std::string& error) {
    Recover();  // never stage over a replacement that is still to be finished
    // The video is read and all input checked before anything is staged, so the early returns have
    // nothing to clean up.
    auto video = FileLib::LoadFileOnDisk(videoSourceShortPath);
    if (!video || video->empty()) {
        error = "no video at " + videoSourceShortPath;
        return false;
    }
    if (iconPng.empty() || bannerPng.empty()) {
        error = "no picture to keep";
        return false;
    }
    if (!engine::Files::writeBytesAtomic(staged(kFiles[0]), iconPng, &error) ||
        !engine::Files::writeBytesAtomic(staged(kFiles[1]), bannerPng, &error) ||
        !engine::Files::writeBytesAtomic(staged(kFiles[2]), *video, &error)) {
        // Some of the three may already be written; none may stay, because the set is only usable
        // whole.
        dropStaged();
        return false;
    }
    nlohmann::json journal = {{"title", title}, {"url", url}};
    // The point of no return: a failure up to here discards the staged files and keeps the old
    // default, while a later one keeps them to be finished.
    if (!engine::Files::writeTextAtomic(full(JournalPath), journal.dump(), &error)) {
        dropStaged();
        return false;
    }
    // False from here means begun but not finished: the journal remains for Recover().
    return rollForward(title, url, error);
}

void Recover() {
    dropLeftovers();
    std::string path = full(JournalPath);
    auto text = engine::Files::readText(path);
    if (!text) {
        // No journal means the staging never completed, or there was nothing to do; the old
        // default stays in force.
        dropStaged();
        return;
    }
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    std::string error;
    // Both types are checked because get<std::string>() below throws on anything but a string.
    if (!j.is_object() || !j.contains("title") || !j["title"].is_string() || !j.contains("url") ||
        !j["url"].is_string()) {
        // Written atomically, so this is outside damage: the staged set cannot be trusted.
        AdsLogError(ConstValue::VeyAds, "Damaged default-advert journal; the staged advert is dropped");
        dropStaged();
        engine::Files::remove(path);
        return;
    }
    // A failure is only logged; the journal is still there, so the next call tries again.
    if (!rollForward(j["title"].get<std::string>(), j["url"].get<std::string>(), error))
        AdsLogError(ConstValue::VeyAds, "Cannot finish replacing the default advert: " + error);
}

}  // namespace JRB::Ads::DefaultAssetsStore
