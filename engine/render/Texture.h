#pragma once
// Pixel data the renderer draws and hit tests read. File textures know their size at once (SVG
// width/height or viewBox, PNG header) and decode PNG pixels only when something asks for them, so
// loading art needs no window. Run-time textures (downloads, video frames) carry their pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace engine {

struct Texture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row 0 is the top row; empty for file textures until decoded
    std::string path;           // asset file, empty for run-time textures
    uint64_t version = 0;       // bumped whenever the pixels change, so renderers re-upload

    static std::shared_ptr<Texture> fromPixels(int w, int h, std::vector<uint8_t> rgba);
    // Decoded PNG or JPEG bytes (downloads); nullptr when undecodable or over maxPixels.
    static std::shared_ptr<Texture> fromEncoded(const std::vector<uint8_t>& bytes,
                                                uint64_t maxPixels = image_codec::kDefaultMaxPixels);
    // Pixels decoded elsewhere (on a worker).
    static std::shared_ptr<Texture> fromImage(image_codec::Image image);
    // Reads the size only; nullptr (with an error line) when missing or of unknown size.
    static std::shared_ptr<Texture> fromFile(const std::string& absPath);

    // Replaces the pixels with a decoded PNG or JPEG; false (pixels kept, the cause in `error`)
    // when undecodable or over maxPixels (ImageCodec.h).
    bool decodeFromMemory(const std::vector<uint8_t>& bytes, uint64_t maxPixels = image_codec::kDefaultMaxPixels,
                          std::string* error = nullptr);
    // Decodes a PNG file texture's pixels if not done yet; false for SVG or unreadable files.
    bool ensurePixels();
    // Alpha (0..1) at texture coordinates u, v in [0, 1] (v = 0 at the bottom). False when the
    // pixels are not readable: callers then treat the texture as opaque.
    bool alphaAt(float u, float v, float& out);
    // PNG bytes of the pixels (empty when there are none).
    std::vector<uint8_t> encodePng();
    bool isSvg() const;
    // The size an SVG's opening tag declares (width/height in px, else the viewBox): false unless
    // both sides round to 1 to 16384 pixels.
    static bool svgDeclaredSize(const std::string& text, int& w, int& h);

private:
    bool decodeTried_ = false;
};

}  // namespace engine
