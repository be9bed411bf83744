#pragma once
// Per-frame costs written as CSV (--frame-stats FILE), one line per frame after a header:
//   frame,logic_ms,draw_ms,scene_load,first_frame,texture_bytes,textures_created,resident_kb,helper_ms
// logic_ms: the frame's work other than drawing; draw_ms: collecting the draw list and drawing it
// (both in CPU time of the main thread, so other programs on the machine do not show up in them,
// nor do waits for the raster worker; a heavy frame drawn on the CPU shares its drawing with a
// helper thread, and then draw_ms also counts how much longer the helper's share took than the
// main thread's, so it is the time until the frame is drawn); scene_load: a scene was loaded at
// the end of this frame; first_frame: the first frame of a scene (the first frame of the run too); texture_bytes:
// pixels held in renderer textures after the frame; textures_created: renderer textures made in it; resident_kb: the
// process's resident memory after the frame (Linux; 0 where it cannot be read), so a peak can be tied to the frame that
// made it; helper_ms: the helper thread's CPU time on the frame's drawing (0 for a frame drawn on one thread). The file
// is written beside its name and renamed into place when the log closes.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

// CPU seconds the calling thread has used.
double threadCpuSeconds();

struct FrameStatsRow {
    int64_t frame = 0;
    double logicMs = 0, drawMs = 0, helperMs = 0;
    bool sceneLoad = false, firstFrame = false;
    int64_t textureBytes = 0, texturesCreated = 0;
};

class FrameStatsLog {
public:
    // nullptr (with an error line) when the file cannot be made.
    static std::unique_ptr<FrameStatsLog> open(const std::string& path);
    ~FrameStatsLog();
    void add(const FrameStatsRow& row);
    // Flushes and renames the file into place; false (logged) when that fails.
    bool close();

private:
    FrameStatsLog() = default;
    std::string path_, tmp_;
    std::FILE* file_ = nullptr;
    int statm_ = -1;  // /proc/self/statm, read again for each row
    long pageKb_ = 4;
};

}  // namespace engine
