#pragma once
// A picture: a rectangle of a texture (pixels, origin bottom-left) with a pivot. World size is the
// rectangle over pixelsPerUnit; on a canvas, an image's native size is the rectangle in canvas units.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    std::string name;  // file name without folder and extension, or the creator's name
    Rect rect;         // in texture pixels
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // "art/ui/btn_play.svg" under the assets folder, cached by path; missing: error line, nullptr.
    static std::shared_ptr<Sprite> load(const std::string& assetRelativePath);
    // The whole texture when rect is empty.
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> tex, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);

    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }  // world units
    Vec2 pixelSize() const { return rect.size(); }
    // The rectangle in texture coordinates (0..1, v = 0 at the bottom); the whole range without a texture.
    Rect uv() const {
        if (!texture || texture->width <= 0 || texture->height <= 0) return {0, 0, 1, 1};
        float w = float(texture->width), h = float(texture->height);
        return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
    }
};

}  // namespace engine
