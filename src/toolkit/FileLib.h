#pragma once
// Files under short paths in the persistent data folder, and downloads run as routines polled
// once per frame. A short path that would leave the data folder (absolute, or with "..") is
// refused with an error line. Every failure of a download (no connection, an HTTP error status,
// a stalled or cut-off reply, data that cannot be kept) logs one "Error: " line and calls
// onComplete(false, empty) once (an image that does not decode is a failure too); a video is written to its short path
// only when complete, and atomically, so no truncated file is ever left under that name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"

namespace JRB::Common {

class FileLib {
public:
    using TextDone = std::function<void(bool success, const std::string& text)>;
    using FileDone = std::function<void(bool success, const std::string& fullPath)>;
    using SpriteDone = std::function<void(bool success, std::shared_ptr<engine::Sprite> sprite)>;
    using Progress = std::function<void(float fraction)>;

    // Data folder + "/" + shortPath; empty (logged) for a path that would leave the folder.
    static std::string ConvertShortPathToFullPath(const std::string& shortPath);
    static bool CheckFileOnDisk(const std::string& shortPath);
    // None when the file is absent (no log line) or the path is refused.
    static std::optional<std::vector<uint8_t>> LoadFileOnDisk(const std::string& shortPath);
    // Creates or replaces the file atomically; false (logged) on failure.
    static bool SaveFileOnDisk(const std::string& shortPath, const std::vector<uint8_t>& bytes);
    static void DeleteFile(const std::string& shortPath);
    // The destination must not exist yet; false (logged) on failure.
    static bool CopyFile(const std::string& sourceShortPath, const std::string& desShortPath);

    // The sprite's whole texture as PNG; empty when it has no readable pixels.
    static std::vector<uint8_t> ConvertSpriteToBytes(const std::shared_ptr<engine::Sprite>& sp);
    // A sprite over the whole decoded image, pivot (0, 0); null (logged) when the bytes do not
    // decode or declare more than maxPixels (refused from the header, before any pixel buffer).
    static std::shared_ptr<engine::Sprite> ConvertBytesToSprite(
        const std::vector<uint8_t>& bytes, uint64_t maxPixels = engine::image_codec::kDefaultMaxPixels);

    // maxBytes: a longer reply is a failure (0: the HTTP layer's own limit). deadlineSeconds: the
    // whole download ends as a failure after that long, however slowly bytes trickle in (0: the
    // HTTP layer's own deadline).
    static engine::RoutineHandle DownloadText(engine::Component* host, const std::string& URL, TextDone onComplete,
                                              Progress onProgress = {}, size_t maxBytes = 0,
                                              double deadlineSeconds = 0);
    // maxPixels: a picture declaring more is a failure, refused from its header. The picture is
    // decoded on the worker pool (engine::AsyncWork), so no frame waits for it; the answer comes
    // back on the main thread.
    static engine::RoutineHandle DownloadTexture(engine::Component* host, const std::string& imageURL,
                                                 SpriteDone onComplete, Progress onProgress = {}, size_t maxBytes = 0,
                                                 double deadlineSeconds = 0,
                                                 uint64_t maxPixels = engine::image_codec::kDefaultMaxPixels);
    static engine::RoutineHandle DownloadAndSaveVideo(engine::Component* host, const std::string& videoURL,
                                                      const std::string& shortPath, FileDone onComplete,
                                                      Progress onProgress = {}, size_t maxBytes = 0,
                                                      double deadlineSeconds = 0);

    static engine::Routine DownloadTextIE(std::string URL, TextDone onComplete, Progress onProgress = {},
                                          size_t maxBytes = 0, double deadlineSeconds = 0);
    static engine::Routine DownloadTextureIE(std::string imageURL, SpriteDone onComplete, Progress onProgress = {},
                                             size_t maxBytes = 0, double deadlineSeconds = 0,
                                             uint64_t maxPixels = engine::image_codec::kDefaultMaxPixels);
    static engine::Routine DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath, FileDone onComplete,
                                                  Progress onProgress = {}, size_t maxBytes = 0,
                                                  double deadlineSeconds = 0);
};

}  // namespace JRB::Common
