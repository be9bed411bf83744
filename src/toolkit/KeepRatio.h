#pragma once
// Sizes a picture's rectangle to a reference rectangle keeping the picture's aspect (size.y /
// size.x): cover the reference, fit inside it, or match its width or height. The rectangle is
// centred on its anchors, so its size is its size delta.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace JRB::Common {

class KeepRatio : public engine::Component {
public:
    enum class Mode : int32_t { FullSample = 0, FullObject = 1, FullWidth = 2, FullHeight = 3 };

    engine::Ref<engine::RectTransform> sampleRect;
    Mode mode = Mode::FullSample;
    engine::Vec2 size{1, 1};
    bool playAwake = true;

    engine::RectTransform* SampleRect() const { return sampleRect.get(); }
    void SampleRect(engine::RectTransform* r) { sampleRect = r; }
    Mode Mode1() const { return mode; }
    void Mode1(Mode m) { mode = m; }
    engine::Vec2 Size() const { return size; }
    void Size(engine::Vec2 s) { size = s; }
    bool PlayAwake() const { return playAwake; }
    void PlayAwake(bool on) { playAwake = on; }
    engine::RectTransform* RectTrans();

    void onStart() override;
    // A missing reference or an empty picture size is logged and leaves the rectangle alone.
    void Resize();

private:
    engine::Ref<engine::RectTransform> rectTrans;
};

}  // namespace JRB::Common
