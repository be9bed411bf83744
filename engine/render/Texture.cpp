/*
 * Makes textures from raw pixels, encoded bytes or files, and writes them out as PNG. For a file
 * only the size is read at first; the pixels are decoded when ensurePixels is first called, which
 * alphaAt and encodePng do themselves. decodeTried_ limits that to one attempt per texture. An SVG
 * gets its size from its opening tag and no pixels here, so ensurePixels returns false until
 * something fills rgba.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
// Static so that another translation unit compiling stb for itself cannot clash with ours.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// Only s is lowered, so the suffix must be given in lower case; ".SVG" then matches ".svg".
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
        // The key must start the tag or follow white space, so "stroke-width=" is not taken for
        // "width=".
        bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t q = pos + key.size();
        if (boundary && q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            size_t end = tag.find(tag[q], q + 1);
            if (end == std::string::npos) return false;
            out = tag.substr(q + 1, end - q - 1);
            return true;
        }
        pos = q;
    }
    return false;
}

// A plain number or one in px; percentages and other units give no size.
bool svgLength(const std::string& text, float& out) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it finds no number. "24px" passes with 24, while "50%"
    // fails on its unit and sends svgSize on to the viewBox.
    if (end == text.c_str()) return false;
    std::string unit(end);
    unit.erase(
        std::remove_if(unit.begin(), unit.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
        unit.end());
    if (!unit.empty() && unit != "px") return false;
    out = v;
    return v > 0;
}

// Width and height count only when both are usable; otherwise the last two viewBox numbers are the
// size, so "0 0 24 32" gives 24x32. Sizes are rounded to whole pixels.
bool svgSize(const std::string& text, int& w, int& h) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = text.find('>', start);
    if (end == std::string::npos) return false;
    std::string tag = text.substr(start, end - start);
    std::string ws, hs, vb;
    float fw = 0, fh = 0;
    if (svgAttribute(tag, "width", ws) && svgAttribute(tag, "height", hs) && svgLength(ws, fw) && svgLength(hs, fh)) {
        w = int(fw + 0.5f);
        h = int(fh + 0.5f);
        return w > 0 && h > 0;
    }
    if (svgAttribute(tag, "viewBox", vb)) {
        // A viewBox may separate its numbers with commas, which the sscanf pattern would stop at.
        for (char& c : vb)
            if (c == ',') c = ' ';
        float x, y;
        if (std::sscanf(vb.c_str(), "%f %f %f %f", &x, &y, &fw, &fh) == 4 && fw > 0 && fh > 0) {
            w = int(fw + 0.5f);
            h = int(fh + 0.5f);
            return true;
        }
    }
    return false;
}

// stb hands over the PNG in one or more pieces; context is the vector that encodePng returns.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

std::shared_ptr<Texture> Texture::fromPixels(int w, int h, std::vector<uint8_t> rgba) {
    auto t = std::make_shared<Texture>();
    // Four bytes per pixel, so 2x3 needs exactly 24. Negative sizes are tested first because
    // size_t would turn them into huge numbers.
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

std::shared_ptr<Texture> Texture::fromEncoded(const std::vector<uint8_t>& bytes) {
    auto t = std::make_shared<Texture>();
    if (!t->decodeFromMemory(bytes)) return nullptr;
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
            Log::error("Texture: no width/height or viewBox in " + absPath);
            return nullptr;
        }
        t->decodeTried_ = true;  // nothing to decode without a rasteriser
        t->version = 1;
        return t;
    }
    int comp = 0;
    // Reads just the header, so a file damaged further on still gets a texture here and fails
    // later in ensurePixels.
    if (!stbi_info(absPath.c_str(), &t->width, &t->height, &comp)) {
        Log::error("Texture: missing or unreadable image " + absPath);
        return nullptr;
    }
    t->version = 1;
    return t;
}

bool Texture::decodeFromMemory(const std::vector<uint8_t>& bytes) {
    // The 1 GiB limit keeps the size within the int that stb takes.
    if (bytes.empty() || bytes.size() > size_t(1) << 30) return false;
    int w = 0, h = 0, comp = 0;
    // The final 4 asks for RGBA whatever channels the file has, which the indexing in alphaAt
    // relies on.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &comp, 4);
    if (!pixels) return false;
    width = w;
    height = h;
    rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    decodeTried_ = true;
    // Marks the pixels as changed; a file texture goes from version 1 to 2 when it is first
    // decoded.
    ++version;
    return true;
}

bool Texture::ensurePixels() {
    if (!rgba.empty()) return true;
    if (decodeTried_ || path.empty()) return false;
    // Set before reading, so a broken file is read and logged once, not on every call.
    decodeTried_ = true;
    std::string error;
    auto bytes = Files::readBytes(path, &error);
    if (!bytes || !decodeFromMemory(*bytes)) {
        Log::warning("Texture: " + (bytes ? "could not decode " + path : error));
        return false;
    }
    return true;
}

// v = 0 is the bottom while row 0 is the top, hence 1 - v. The clamps keep the edges inside: u = 1
// on a width of 4 gives column 4, held to 3. When it returns false, out is left as it was.
bool Texture::alphaAt(float u, float v, float& out) {
    if (!ensurePixels() || width <= 0 || height <= 0) return false;
    int x = std::clamp(int(u * float(width)), 0, width - 1);
    int y = std::clamp(int((1.0f - v) * float(height)), 0, height - 1);
    out = float(rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]) / 255.0f;
    return true;
}

std::vector<uint8_t> Texture::encodePng() {
    std::vector<uint8_t> out;
    // Without pixels the result is an empty vector, which the caller has to check for.
    if (!ensurePixels() || width <= 0 || height <= 0) return out;
    stbi_write_png_to_func(appendBytes, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

}  // namespace engine
