/*
 * Makes textures from files, encoded bytes or ready pixels, and serves alpha values and PNG bytes
 * from them. fromFile keeps only the size; ensurePixels, which alphaAt and encodePng call first,
 * reads the file again and decodes it when pixels are first needed. decodeTried_ limits that to
 * one attempt, and each successful decodeFromMemory raises version. An SVG gets its declared size
 * but no pixels here.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {

// Only s is lowered, so the suffix has to be given in lower case: ".SVG" matches ".svg".
bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Value of attr="..." inside the opening <svg ...> tag.
bool svgAttribute(const std::string& tag, const char* attr, std::string& out) {
    std::string key = std::string(attr) + "=";
    size_t pos = 0;
    while ((pos = tag.find(key, pos)) != std::string::npos) {
        // The name must start the text or follow white space, or "width=" would also match inside
        // "stroke-width=".
        bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t q = pos + key.size();
        if (boundary && q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
            // The value ends at the same kind of quote that opened it; without one the attribute
            // counts as absent.
            size_t end = tag.find(tag[q], q + 1);
            if (end == std::string::npos) return false;
            out = tag.substr(q + 1, end - q - 1);
            return true;
        }
        pos = q;
    }
    return false;
}

// Largest side an SVG may declare; more is a broken or hostile file, never our art.
constexpr float kMaxSvgSide = 16384;

// A side that rounds to at least one pixel and fits the limit (no float-to-int overflow).
bool svgSide(float v, int& out) {
    // The range is checked before the cast, as converting a float too large for int is undefined.
    // 0.5 gives 1 and 24.4 gives 24.
    if (!std::isfinite(v) || v < 0.5f || v > kMaxSvgSide) return false;
    out = int(v + 0.5f);
    return true;
}

// A plain number or one in px; percentages and other units give no size.
bool svgLength(const std::string& text, float& out) {
    char* end = nullptr;
    // strtof stops at the first character that is no part of the number, leaving the unit: "12px"
    // leaves "px" and passes, "50%" leaves "%" and is refused. An "inf" gets through here but is
    // stopped by svgSide.
    float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return false;
    std::string unit(end);
    unit.erase(
        std::remove_if(unit.begin(), unit.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
        unit.end());
    if (!unit.empty() && unit != "px") return false;
    out = v;
    return v > 0;
}

bool svgSize(const std::string& text, int& w, int& h) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = text.find('>', start);
    if (end == std::string::npos) return false;
    // Searching only the opening tag keeps the width of some inner element from being taken for
    // the picture's.
    std::string tag = text.substr(start, end - start);
    std::string ws, hs, vb;
    float fw = 0, fh = 0;
    // Both lengths must be usable, otherwise the viewBox decides: width="100%" with viewBox "0 0
    // 64 32" gives 64x32. Lengths that parse but fall outside svgSide's range fail at once,
    // without a look at the viewBox.
    if (svgAttribute(tag, "width", ws) && svgAttribute(tag, "height", hs) && svgLength(ws, fw) && svgLength(hs, fh))
        return svgSide(fw, w) && svgSide(fh, h);
    if (svgAttribute(tag, "viewBox", vb)) {
        // A viewBox may separate its numbers with commas, which the sscanf pattern would not skip.
        for (char& c : vb)
            if (c == ',') c = ' ';
        float x, y;
        if (std::sscanf(vb.c_str(), "%f %f %f %f", &x, &y, &fw, &fh) == 4) return svgSide(fw, w) && svgSide(fh, h);
    }
    return false;
}

}  // namespace

bool Texture::svgDeclaredSize(const std::string& text, int& w, int& h) { return svgSize(text, w, h); }

std::shared_ptr<Texture> Texture::fromPixels(int w, int h, std::vector<uint8_t> rgba) {
    auto t = std::make_shared<Texture>();
    // Negative sides are ruled out before the casts to size_t. 2x2 needs exactly 16 bytes, and 0x0
    // with no bytes is accepted.
    if (w < 0 || h < 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
        Log::error("Texture: " + std::to_string(rgba.size()) + " bytes do not make " + std::to_string(w) + "x" +
                   std::to_string(h) + " RGBA pixels");
        return nullptr;
    }
    t->width = w;
    t->height = h;
    t->rgba = std::move(rgba);
    t->version = 1;
    return t;
}

std::shared_ptr<Texture> Texture::fromEncoded(const std::vector<uint8_t>& bytes, uint64_t maxPixels) {
    auto t = std::make_shared<Texture>();
    if (!t->decodeFromMemory(bytes, maxPixels)) return nullptr;
    return t;
}

// Takes over the pixel buffer without comparing its length to the size, so the two must already
// agree.
std::shared_ptr<Texture> Texture::fromImage(image_codec::Image image) {
    auto t = std::make_shared<Texture>();
    t->width = image.width;
    t->height = image.height;
    t->rgba = std::move(image.rgba);
    t->decodeTried_ = true;
    t->version = 1;
    return t;
}

bool Texture::isSvg() const { return endsWith(path, ".svg"); }

std::shared_ptr<Texture> Texture::fromFile(const std::string& absPath) {
    auto t = std::make_shared<Texture>();
    t->path = absPath;
    if (endsWith(absPath, ".svg")) {
        std::string error;
        auto text = Files::readText(absPath, &error);
        if (!text) {
            Log::error("Texture: " + error);
            return nullptr;
        }
        if (!svgSize(*text, t->width, t->height)) {
            Log::error("Texture: no usable width/height or viewBox (each 1 to 16384) in " + absPath);
            return nullptr;
        }
        t->decodeTried_ = true;  // nothing to decode without a rasteriser
        t->version = 1;
        return t;
    }
    std::string error;
    auto bytes = Files::readBytes(absPath, &error);
    auto header = bytes ? image_codec::readHeader(bytes->data(), bytes->size(), error) : std::nullopt;
    if (!header) {
        Log::error("Texture: missing or unreadable image " + absPath + " (" + error + ")");
        return nullptr;
    }
    // No pixel limit applies at this point: a picture over kDefaultMaxPixels still gets a texture
    // with its size, and fails only when ensurePixels decodes it.
    t->width = header->width;
    t->height = header->height;
    t->version = 1;
    return t;
}

bool Texture::decodeFromMemory(const std::vector<uint8_t>& bytes, uint64_t maxPixels, std::string* error) {
    std::string why;
    auto image = image_codec::decode(bytes.data(), bytes.size(), maxPixels, why);
    // Decoding goes into a separate image, so on failure the texture keeps its size, pixels and
    // version.
    if (!image) {
        if (error) *error = why;
        return false;
    }
    width = image->width;
    height = image->height;
    rgba = std::move(image->rgba);
    decodeTried_ = true;
    ++version;
    return true;
}

bool Texture::ensurePixels() {
    if (!rgba.empty()) return true;
    if (decodeTried_ || path.empty()) return false;
    // Set before the read, so a missing or damaged file costs one attempt and one warning rather
    // than one per alphaAt call.
    decodeTried_ = true;
    std::string error;
    auto bytes = Files::readBytes(path, &error);
    std::string why;
    if (!bytes || !decodeFromMemory(*bytes, image_codec::kDefaultMaxPixels, &why)) {
        Log::warning("Texture: " + (bytes ? "could not decode " + path + ": " + why : error));
        return false;
    }
    return true;
}

bool Texture::alphaAt(float u, float v, float& out) {
    // ensurePixels comes first because decoding can replace width and height.
    if (!ensurePixels() || width <= 0 || height <= 0) return false;
    // The clamp matters at the far edge: u = 1 in a texture 4 wide gives 4, which becomes column
    // 3. v counts from the bottom and rows from the top, so v = 1 is row 0.
    int x = std::clamp(int(u * float(width)), 0, width - 1);
    int y = std::clamp(int((1.0f - v) * float(height)), 0, height - 1);
    out = float(rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]) / 255.0f;
    return true;
}

std::vector<uint8_t> Texture::encodePng() {
    // Without pixels, as for an SVG loaded by fromFile, the result is empty.
    if (!ensurePixels() || width <= 0 || height <= 0) return {};
    return image_codec::encodePng(width, height, rgba.data());
}

}  // namespace engine
