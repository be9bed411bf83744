#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"

namespace engine {

void RawImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    rt->setSize({float(texture_->width) * uvRect.width, float(texture_->height) * uvRect.height});
}

}  // namespace engine
