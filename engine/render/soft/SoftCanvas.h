#pragma once
// Drawing into 32-bit pixels on the CPU, for outputs without a GPU (the offscreen picture and a
// window on the software path): a clear, solid fills, picture copies (scaled, mirrored, tinted and
// faded) and textured triangles. Copies at 1:1 are exact; scaled copies and triangles are
// filtered bilinearly. Every operation is cut to the target and to its clip rectangle, so no
// coordinate (huge, negative, not a number) reads or writes outside the pixels.
// Blending: "over" with the picture's premultiplied alpha times the modulation's alpha; the
// target's alpha byte is written as 255.
#include <cstdint>

#include "engine/render/soft/SoftImage.h"

namespace engine::soft {

// The pixels drawn into: ARGB8888 or XRGB8888, `pitch` in pixels.
struct Target {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

struct Clip {
    int x = 0, y = 0, w = 0, h = 0;
};

// A colour multiplied into a picture (straight alpha); 255s leave it as it is.
struct Modulation {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// The layout of the engine's render vertices: position in target pixels, colour, texture
// coordinates in [0, 1] of the whole picture.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Sets every pixel of `area` to the colour (opaque).
void clear(Target& target, const Clip& area, uint8_t r, uint8_t g, uint8_t b);

// Fills the rectangle [x0, x1) x [y0, y1) (rounded to whole pixels) with the colour, blended by its alpha.
void fill(Target& target, const Clip& clip, float x0, float y0, float x1, float y1, Modulation color);

// Draws the source rectangle [sx0, sx1) x [sy0, sy1) of the picture (picture pixels, rows from the
// top) onto the destination rectangle [dx0, dx1) x [dy0, dy1), mirrored as asked. `blend` false
// copies the pixels as they are (for an opaque picture at full alpha). A coordinate that is not
// finite draws nothing.
void copy(Target& target, const Clip& clip, const Image& image, float sx0, float sy0, float sx1, float sy1, float dx0,
          float dy0, float dx1, float dy1, bool flipX, bool flipY, Modulation mod, bool blend = true);

// Draws triangles (three indices each) textured by `image` (or solid when null); a triangle's
// colour is its first vertex's. A pixel belongs to a triangle when its centre lies inside, or on
// a left or top edge, so triangles sharing an edge (a picture's two halves) never draw a pixel
// twice. Triangles with an index outside the vertices, a position that is not finite or no area
// are left out.
void triangles(Target& target, const Clip& clip, const Image* image, const Vertex* vertices, int vertexCount,
               const int* indices, int indexCount);

// The widest loops use AVX2 where the CPU has it, SSE2 otherwise, with the same pixels either
// way. Tests and benchmarks may turn AVX2 off to check or measure the SSE2 path.
void allowAvx2(bool allowed);
// Whether drawing uses AVX2 now (the CPU has it and it is allowed).
bool usesAvx2();

}  // namespace engine::soft
