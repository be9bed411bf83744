/*
 * Collects per-frame figures as CSV rows in a temporary file next to the target, and close()
 * renames it into place, so the target path is not touched before then. The memory source stays
 * open between rows to save reopening it.
 */
#include "engine/render/FrameStats.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

// Time spent asleep or blocked is not counted; the difference of two readings on one thread gives
// its work time.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

std::unique_ptr<FrameStatsLog> FrameStatsLog::open(const std::string& path) {
    std::unique_ptr<FrameStatsLog> log(new FrameStatsLog());
    log->path_ = path;
    log->tmp_ = path + ".tmp";
    log->file_ = std::fopen(log->tmp_.c_str(), "w");
    if (!log->file_) {
        Log::error("Frame stats: cannot write " + path);
        return nullptr;
    }
    std::fputs("frame,logic_ms,draw_ms,scene_load,first_frame,texture_bytes,textures_created,resident_kb,helper_ms\n",
               log->file_);
    log->statm_ = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    // If the page size is unavailable, -1 / 1024 gives 0 and is raised to 1; 4096 bytes give 4.
    log->pageKb_ = std::max(1L, sysconf(_SC_PAGESIZE) / 1024);
    return log;
}

FrameStatsLog::~FrameStatsLog() {
    close();
    if (statm_ >= 0) ::close(statm_);
}

namespace {

// The second field of /proc/self/statm: resident pages.
long residentPages(int fd) {
    if (fd < 0) return 0;
    char buf[128];
    // Reading at offset 0 gets fresh figures without a seek, and the spare byte holds the
    // terminator.
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    buf[n] = 0;
    long size = 0, resident = 0;
    return std::sscanf(buf, "%ld %ld", &size, &resident) == 2 ? resident : 0;
}

}  // namespace

void FrameStatsLog::add(const FrameStatsRow& r) {
    if (!file_) return;
    std::fprintf(file_, "%lld,%.4f,%.4f,%d,%d,%lld,%lld,%ld,%.4f\n", (long long)r.frame, r.logicMs, r.drawMs,
                 r.sceneLoad ? 1 : 0, r.firstFrame ? 1 : 0, (long long)r.textureBytes, (long long)r.texturesCreated,
                 residentPages(statm_) * pageKb_, r.helperMs);
}

bool FrameStatsLog::close() {
    if (!file_) return true;
    // Buffered rows are flushed here, so a full disk may show only now. On failure the temporary
    // file is deleted.
    bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    std::string err;
    if (!ok || !Files::rename(tmp_, path_, &err)) {
        Log::error("Frame stats: cannot write " + path_ + (err.empty() ? "" : " (" + err + ")"));
        Files::remove(tmp_);
        return false;
    }
    return true;
}

}  // namespace engine
