/*
 * Turns short paths into full ones and reads, writes, copies and deletes files there, and runs
 * downloads that end in a text, a sprite or a saved file. Disk calls go through
 * ConvertShortPathToFullPath, whose empty answer means refused and stops the call before it
 * touches the disk. Each download entry point starts its matching IE routine on the host
 * component. That routine sets the limits, waits in runRequest, then checks the result and reports
 * through onComplete. A downloaded picture takes one more step, a decode on a worker thread,
 * before its texture and sprite are made.
 */
#include "src/toolkit/FileLib.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncWork.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/ImageCodec.h"

namespace JRB::Common {

namespace {
bool safe(const std::string& shortPath) {
    if (engine::Files::isSafeShortPath(shortPath)) return true;
    engine::Log::error("FileLib: refused the short path \"" + shortPath + "\": it would leave the data folder");
    return false;
}

// A 640 x 480 texture gives the rectangle (0, 0, 640, 480). A null texture gives a null sprite, so
// callers can pass on what Texture::fromImage returned without testing it first.
std::shared_ptr<engine::Sprite> spriteOver(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    return engine::Sprite::fromTexture(texture, engine::Rect(0, 0, float(texture->width), float(texture->height)),
                                       engine::Vec2(0, 0));
}

// The answer of a decode job, filled on the main thread from the main-thread queue.
struct DecodeResult {
    // The waiting routine reads image and error only once this is true, so it is set after both.
    // An empty image with done set means failure, with the reason in error.
    bool done = false;
    std::optional<engine::image_codec::Image> image;
    std::string error;
};

// Decodes on the worker pool so a large picture never holds up a frame; the routine waits frame by
// frame for the answer.
engine::Routine decodeOffMainThread(std::shared_ptr<const std::vector<uint8_t>> bytes, uint64_t maxPixels,
                                    std::shared_ptr<DecodeResult> result) {
    // Fetched before the job starts, so the worker only posts to the queue it was handed. The
    // lambdas hold shared pointers to the bytes and the result, which keeps both alive until the
    // job has finished with them, even if the waiting routine is gone by then.
    auto queue = engine::AsyncWork::mainQueue();
    engine::AsyncWork::run(
        [bytes, maxPixels, result, queue] {
            // The worker fills an answer of its own and touches result only inside the posted
            // call. The routine can therefore poll result without a lock.
            auto answer = std::make_shared<DecodeResult>();
            answer->image = engine::image_codec::decode(bytes->data(), bytes->size(), maxPixels, answer->error);
            queue->post([result, answer] {
                result->image = std::move(answer->image);
                result->error = std::move(answer->error);
                result->done = true;
            });
        },
        [result](const std::string& reason) {
            // Leaves image empty, so the caller handles a job that could not run just like a
            // picture that does not decode. Without done set here the loop below would wait for
            // ever.
            result->error = "no worker to decode it: " + reason;
            result->done = true;
        });
    while (!result->done) co_await engine::nextFrame();
}

// Sends the request and reports progress each frame until it is done.
engine::Routine runRequest(std::shared_ptr<engine::HttpRequest> request, const FileLib::Progress& onProgress) {
    // onProgress is a reference into the calling routine's frame, which stays alive while that
    // routine awaits this one. Progress is reported only while the request is unfinished, so a
    // final call with the full fraction is not promised; completion is told by onComplete.
    request->send();
    while (!request->isDone()) {
        if (onProgress) onProgress(request->downloadProgress());
        co_await engine::nextFrame();
    }
}
void limit(engine::HttpRequest& request, size_t maxBytes, double deadlineSeconds) {
    // Zero means not set: the setter is skipped and the request keeps its own limit. A negative
    // deadline is treated like zero.
    if (maxBytes) request.setMaxReplyBytes(maxBytes);
    if (deadlineSeconds > 0) request.setDeadline(deadlineSeconds);
}
// "Error: " and the request's reason, then who asked and the address without its query.
void logFailure(const engine::HttpRequest& request) {
    engine::Log::error("Error: " + request.error() + " (FileLib: " + request.method() + " " +
                       engine::HttpRequest::urlForLog(request.url()) + ")");
}
}  // namespace

std::string FileLib::ConvertShortPathToFullPath(const std::string& shortPath) {
    // With the data folder "/data", "pics/a.png" becomes "/data/pics/a.png". The empty string for
    // a refused path must be tested before use.
    if (!safe(shortPath)) return {};
    return engine::Application::persistentDataPath() + "/" + shortPath;
}

bool FileLib::CheckFileOnDisk(const std::string& shortPath) {
    std::string full = ConvertShortPathToFullPath(shortPath);
    return !full.empty() && engine::Files::exists(full);
}

std::optional<std::vector<uint8_t>> FileLib::LoadFileOnDisk(const std::string& shortPath) {
    std::string full = ConvertShortPathToFullPath(shortPath);
    // Testing for the file first makes an absent one a quiet empty answer, without a read being
    // tried.
    if (full.empty() || !engine::Files::exists(full)) return std::nullopt;
    return engine::Files::readBytes(full);
}

bool FileLib::SaveFileOnDisk(const std::string& shortPath, const std::vector<uint8_t>& bytes) {
    std::string full = ConvertShortPathToFullPath(shortPath);
    // The refusal was already logged during the conversion, so no second line is written here.
    if (full.empty()) return false;
    std::string error;
    if (engine::Files::writeBytesAtomic(full, bytes, &error)) return true;
    engine::Log::error("FileLib: cannot save " + shortPath + ": " + error);
    return false;
}

void FileLib::DeleteFile(const std::string& shortPath) {
    std::string full = ConvertShortPathToFullPath(shortPath);
    if (!full.empty()) engine::Files::remove(full);
}

bool FileLib::CopyFile(const std::string& sourceShortPath, const std::string& desShortPath) {
    // Both paths are converted before either is tested, so two refused paths are both logged.
    std::string from = ConvertShortPathToFullPath(sourceShortPath), to = ConvertShortPathToFullPath(desShortPath);
    if (from.empty() || to.empty()) return false;
    std::string error;
    if (engine::Files::copy(from, to, &error)) return true;
    engine::Log::error("FileLib: cannot copy " + sourceShortPath + " to " + desShortPath + ": " + error);
    return false;
}

std::vector<uint8_t> FileLib::ConvertSpriteToBytes(const std::shared_ptr<engine::Sprite>& sp) {
    // The pixels must be readable before encoding; ensurePixels is asked last because it needs the
    // texture tested before it.
    if (!sp || !sp->texture || !sp->texture->ensurePixels()) return {};
    return sp->texture->encodePng();
}

std::shared_ptr<engine::Sprite> FileLib::ConvertBytesToSprite(const std::vector<uint8_t>& bytes, uint64_t maxPixels) {
    std::string error;
    // Decodes on the calling thread, which waits for it; DownloadTextureIE uses the worker pool
    // instead.
    auto image = engine::image_codec::decode(bytes.data(), bytes.size(), maxPixels, error);
    if (!image) {
        engine::Log::error("FileLib: the image data could not be decoded (" + std::to_string(bytes.size()) +
                           " bytes): " + error);
        return nullptr;
    }
    return spriteOver(engine::Texture::fromImage(std::move(*image)));
}

engine::RoutineHandle FileLib::DownloadTexture(engine::Component* host, const std::string& imageURL,
                                               SpriteDone onComplete, Progress onProgress, size_t maxBytes,
                                               double deadlineSeconds, uint64_t maxPixels) {
    // Without a host nothing is started: the handle is empty and onComplete is not called.
    if (!host) return {};
    return host->startRoutine(DownloadTextureIE(imageURL, std::move(onComplete), std::move(onProgress), maxBytes,
                                                deadlineSeconds, maxPixels));
}

engine::RoutineHandle FileLib::DownloadText(engine::Component* host, const std::string& URL, TextDone onComplete,
                                            Progress onProgress, size_t maxBytes, double deadlineSeconds) {
    if (!host) return {};
    return host->startRoutine(
        DownloadTextIE(URL, std::move(onComplete), std::move(onProgress), maxBytes, deadlineSeconds));
}

engine::RoutineHandle FileLib::DownloadAndSaveVideo(engine::Component* host, const std::string& videoURL,
                                                    const std::string& shortPath, FileDone onComplete,
                                                    Progress onProgress, size_t maxBytes, double deadlineSeconds) {
    if (!host) return {};
    return host->startRoutine(DownloadAndSaveVideoIE(videoURL, shortPath, std::move(onComplete), std::move(onProgress),
                                                     maxBytes, deadlineSeconds));
}

// The URL and callbacks are taken by value because the routine outlives the call that made it;
// references could dangle after the first wait.
engine::Routine FileLib::DownloadTextIE(std::string URL, TextDone onComplete, Progress onProgress, size_t maxBytes,
                                        double deadlineSeconds) {
    auto request = engine::HttpRequest::get(URL);
    limit(*request, maxBytes, deadlineSeconds);
    co_await runRequest(request, onProgress);
    if (request->result() == engine::HttpResult::Success) {
        if (onComplete) onComplete(true, request->text());
    } else {
        logFailure(*request);
        if (onComplete) onComplete(false, {});
    }
}

engine::Routine FileLib::DownloadTextureIE(std::string imageURL, SpriteDone onComplete, Progress onProgress,
                                           size_t maxBytes, double deadlineSeconds, uint64_t maxPixels) {
    auto request = engine::HttpRequest::get(imageURL);
    limit(*request, maxBytes, deadlineSeconds);
    co_await runRequest(request, onProgress);
    if (request->result() != engine::HttpResult::Success) {
        logFailure(*request);
        if (onComplete) onComplete(false, nullptr);
        co_return;
    }
    // The bytes get a holder of their own that the worker can share, so the request can be
    // released before the decode. From here on the log line must use imageURL, as request is null.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(request->data());
    request.reset();
    auto decoded = std::make_shared<DecodeResult>();
    co_await decodeOffMainThread(bytes, maxPixels, decoded);
    if (!decoded->image) {
        engine::Log::error("Error: the image could not be decoded: " + decoded->error +
                           " (FileLib: " + engine::HttpRequest::urlForLog(imageURL) + ")");
        if (onComplete) onComplete(false, nullptr);
        co_return;
    }
    if (onComplete) onComplete(true, spriteOver(engine::Texture::fromImage(std::move(*decoded->image))));
}

engine::Routine FileLib::DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath, FileDone onComplete,
                                                Progress onProgress, size_t maxBytes, double deadlineSeconds) {
    // The path is settled before the request is made, so a refused one costs no download.
    std::string full = ConvertShortPathToFullPath(shortPath);
    if (full.empty()) {
        engine::Log::error("Error: no place to save " + engine::HttpRequest::urlForLog(videoURL) + " (FileLib)");
        if (onComplete) onComplete(false, {});
        co_return;
    }
    auto request = engine::HttpRequest::get(videoURL);
    limit(*request, maxBytes, deadlineSeconds);
    co_await runRequest(request, onProgress);
    if (request->result() != engine::HttpResult::Success) {
        logFailure(*request);
        if (onComplete) onComplete(false, {});
        co_return;
    }
    std::string error;
    // The reply is held in memory until it is complete and is written in one go. The full path,
    // not the short one, is what onComplete receives.
    if (!engine::Files::writeBytesAtomic(full, request->data(), &error)) {
        engine::Log::error("Error: cannot save " + shortPath + ": " + error + " (FileLib)");
        if (onComplete) onComplete(false, {});
        co_return;
    }
    if (onComplete) onComplete(true, full);
}

}  // namespace JRB::Common
