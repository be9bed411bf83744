#pragma once
// Counters a renderer keeps, so tests and benchmarks can tell what a frame cost (how many texts
// were rasterised, how many pictures were loaded or uploaded) without timing anything.
#include <cstdint>

namespace engine {

struct RenderStats {
    int64_t frames = 0;           // frames drawn
    int64_t items = 0;            // pictures and texts drawn in the last frame
    int64_t textRenders = 0;      // texts rasterised (a cache miss)
    int64_t textureLoads = 0;     // file textures decoded or rasterised (a cache miss)
    int64_t textureUploads = 0;   // run-time textures uploaded (new or changed version)
    int64_t texturesCreated = 0;  // renderer textures made (pictures, run-time textures and texts)
    int64_t missingTextures = 0;  // pictures skipped because their file could not be read
    int64_t textureBytes = 0;     // pixels held in renderer textures after the last frame
    int64_t skippedFrames = 0;    // frames in which nothing changed, so nothing was drawn
    int64_t presents = 0;         // frames shown on the screen (window only)
    double drawSeconds = 0;       // the last frame's draw phase: collecting the list and drawing it
    // A heavy frame drawn on the CPU is shared with a helper thread: the helper's CPU time on it,
    // and how much longer its share took than the drawing thread's (what the frame waited for).
    double drawHelperSeconds = 0;
    double drawWaitSeconds = 0;
};

}  // namespace engine
