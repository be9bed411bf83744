/*
 * Starts engine tweens from a duration or a speed, and applies the tween settings held in an
 * asset. Overloads with a start value write it to the target at once and mostly forward to the
 * overload without one; speed overloads measure the distance from the target's present value, turn
 * it into seconds and forward to the timed overload. Null targets are not read or written here but
 * are passed on to the tween functions, so callers still get their result to chain on. The float
 * tweens and the canned animations take no clock choice and leave that setting as the engine made
 * it.
 */
#include "src/kit/TweenManager.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSlot.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/toolkit/LoadSource.h"

namespace JRB::Common {

namespace tw = engine::tween;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// Last step of the methods that take an unscaled flag. It dereferences the tween, so it relies on
// the tween functions returning one even when their target is null.
TweenRef timed(TweenRef t, bool unscaled) { return t->setUpdate(unscaled); }

// distance / velocity; a velocity that would never arrive is refused and the tween ends at once.
float byVelocity(float distance, float velocity, const char* what) {
    // Callers pass a signed difference, hence the absolute value: from 300 to 0 at 150 units a
    // second takes 2 s. NaN fails the first test and infinity the second.
    if (velocity > 0 && std::isfinite(velocity)) return std::fabs(distance) / velocity;
    engine::Log::warning(std::string("TweenManager.") + what +
                         ": velocity must be above 0; the tween jumps to its end");
    return 0;
}

// The colour is read back first so that red, green and blue stay as they are. The graphic must not
// be null.
void setAlpha(engine::Graphic* g, float a) {
    Color c = g->color();
    c.a = a;
    g->setColor(c);
}

// Reading and writing must use the same isLocal flag as the tween, or the distance and the start
// value would belong to another space. Neither helper checks for null; their callers do.
Vec3 readPosition(engine::Transform* t, bool isLocal) { return isLocal ? t->localPosition() : t->position(); }

void writePosition(engine::Transform* t, Vec3 p, bool isLocal) {
    if (isLocal)
        t->setLocalPosition(p);
    else
        t->setPosition(p);
}

// Axis 0 is x and other values mean y; z is never chosen. The two setters below follow the same
// rule.
float axisOf(Vec3 v, int axis) { return axis == 0 ? v.x : v.y; }

// Shared by the X and Y speed moves; what is the method name shown in the warning when the
// velocity is refused.
TweenRef moveAxisVelocity(engine::Transform* trans, int axis, float to, float velocity, bool isLocal, bool unscaled,
                          const char* what) {
    // Returns before the position is read, since there is nothing to measure. The axis given here
    // has no effect on a null target.
    if (!trans) return tw::moveAxisTo(nullptr, tw::Axis::X, to, 0);
    // Only the chosen axis counts towards the duration: from x = 2 to x = -4 at velocity 3 is 6 /
    // 3 = 2 s, however far off the other coordinates are.
    float duration = byVelocity(axisOf(readPosition(trans, isLocal), axis) - to, velocity, what);
    auto a = axis == 0 ? tw::Axis::X : tw::Axis::Y;
    return timed(isLocal ? tw::localMoveAxisTo(trans, a, to, duration) : tw::moveAxisTo(trans, a, to, duration),
                 unscaled);
}

// Writes the whole position back with one coordinate replaced, so the other two keep their present
// values in the chosen space.
void setPositionAxis(engine::Transform* trans, int axis, float v, bool isLocal) {
    if (!trans) return;
    Vec3 p = readPosition(trans, isLocal);
    (axis == 0 ? p.x : p.y) = v;
    writePosition(trans, p, isLocal);
}

// The counterpart of setPositionAxis for anchored positions, which have no local or world choice.
void setAnchoredAxis(engine::RectTransform* rt, int axis, float v) {
    if (!rt) return;
    Vec2 p = rt->anchoredPosition();
    (axis == 0 ? p.x : p.y) = v;
    rt->setAnchoredPosition(p);
}

}  // namespace

// ---- asset ----

TweenManager* TweenManager::Instance() {
    // One loaded asset per runtime, so each test starts without one.
    return engine::RuntimeSlot<TweenManager>::get(&Setup);
}

// Passed to RuntimeSlot by Instance. It stores either a copy of the loaded asset or null, and
// configures the tween engine in both cases.
void TweenManager::Setup() {
    auto loaded = LoadSource::LoadObject<TweenManager>(AssetName);
    // Stored as a copy because loaded is read again below for the engine settings.
    engine::RuntimeSlot<TweenManager>::set(loaded ? std::make_unique<TweenManager>(*loaded) : nullptr);
    if (!loaded)
        engine::Log::error(std::string("Missing TweenManager asset: create the settings asset \"") + AssetName +
                           "\" in resources/settings");
    // Without the asset, the default member values of TweenManager are applied, so tweens still
    // get a defined configuration while the slot holds null.
    const TweenManager options = loaded.value_or(TweenManager{});
    auto& s = tw::settings();
    s.recycle = options.recycleTweens;
    s.safeMode = options.safeMode;
    s.verbose = options.verboseLogging;
    tw::setCapacity(options.tweenCapacity, options.sequenceCapacity);
}

// ---- fill, fade, colour, text ----

TweenRef TweenManager::TweenFillImageTime(engine::Image* image, float to, float duration, bool unscaled) {
    return timed(tw::fillTo(image, to, duration), unscaled);
}

TweenRef TweenManager::TweenFillImageTime(engine::Image* image, float start, float to, float duration, bool unscaled) {
    // The fill jumps to start during this call, before the tween is created.
    if (image) image->setFillAmount(start);
    return TweenFillImageTime(image, to, duration, unscaled);
}

TweenRef TweenManager::TweenFillImageVelocity(engine::Image* image, float to, float velocity, bool unscaled) {
    // From a fill of 0.25 to 1 at velocity 0.5 the tween takes 0.75 / 0.5 = 1.5 s. A null image
    // skips the velocity check, so it logs no warning about it.
    float d = image ? byVelocity(to - image->fillAmount(), velocity, "TweenFillImageVelocity") : 0;
    return TweenFillImageTime(image, to, d, unscaled);
}

TweenRef TweenManager::TweenFillImageVelocity(engine::Image* image, float start, float to, float velocity,
                                              bool unscaled) {
    // Must come before the forwarded call, which measures the distance from the current fill; the
    // other way round, the duration would fit the old fill instead of start.
    if (image) image->setFillAmount(start);
    return TweenFillImageVelocity(image, to, velocity, unscaled);
}

TweenRef TweenManager::TweenChangeAlphaImage(engine::Image* image, float to, float duration, bool unscaled) {
    return timed(tw::fadeTo(image, to, duration), unscaled);
}

TweenRef TweenManager::TweenChangeAlphaImage(engine::Image* image, float start, float to, float duration,
                                             bool unscaled) {
    // Replaces alpha only; the image keeps its tint.
    if (image) setAlpha(image, start);
    return TweenChangeAlphaImage(image, to, duration, unscaled);
}

TweenRef TweenManager::TweenColorImage(engine::Image* image, Color to, float duration, bool unscaled) {
    return timed(tw::colorTo(image, to, duration), unscaled);
}

TweenRef TweenManager::TweenColorImage(engine::Image* image, Color start, Color to, float duration, bool unscaled) {
    // Replaces the whole colour, alpha included, unlike the alpha overloads above.
    if (image) image->setColor(start);
    return TweenColorImage(image, to, duration, unscaled);
}

TweenRef TweenManager::TweenerColorText(engine::Text* text, Color to, float duration, bool unscaled) {
    return timed(tw::colorTo(text, to, duration), unscaled);
}

TweenRef TweenManager::TweenerColorText(engine::Text* text, Color start, Color to, float duration, bool unscaled) {
    // As with images, the alpha of start is applied together with its colour.
    if (text) text->setColor(start);
    return TweenerColorText(text, to, duration, unscaled);
}

TweenRef TweenManager::TweenChangeAlphaText(engine::Text* text, float to, float duration, bool unscaled) {
    return timed(tw::fadeTo(text, to, duration), unscaled);
}

TweenRef TweenManager::TweenChangeAlphaText(engine::Text* text, float start, float to, float duration, bool unscaled) {
    // Works through the same helper as images, because both are passed as a Graphic.
    if (text) setAlpha(text, start);
    return TweenChangeAlphaText(text, to, duration, unscaled);
}

TweenRef TweenManager::TweenRunTextTime(engine::Text* text, const std::string& st, float duration, bool unscaled) {
    // Turned on before the reveal starts and not restored afterwards, so the text component stays
    // in rich text mode.
    if (text) text->richText = true;
    return timed(tw::textReveal(text, st, duration), unscaled);
}

// Despite the name, the argument is a time per letter, so a larger value runs slower.
TweenRef TweenManager::TweenRunTextVelocity(engine::Text* text, const std::string& st, float secondPerLetter,
                                            bool unscaled) {
    // Ten visible letters at 0.05 s each take 0.5 s. The count comes from tw::visibleLength, not
    // from the byte size of the string. A negative time counts as 0, which gives a zero duration
    // without a warning.
    float duration = float(tw::visibleLength(st)) * std::max(0.0f, secondPerLetter);
    return TweenRunTextTime(text, st, duration, unscaled);
}

TweenRef TweenManager::TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cvg, float to, float duration, bool unscaled) {
    return timed(tw::fadeTo(cvg, to, duration), unscaled);
}

TweenRef TweenManager::TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cvg, float start, float to, float duration,
                                                   bool unscaled) {
    // A canvas group has its own alpha setter, so no colour has to be read back here.
    if (cvg) cvg->setAlpha(start);
    return TweenChangeAlphaCanvasGroup(cvg, to, duration, unscaled);
}

TweenRef TweenManager::TweenChangeAlphaSpriteRend(engine::SpriteRenderer* spriteRend, float to, float duration,
                                                  bool unscaled) {
    return timed(tw::fadeTo(spriteRend, to, duration), unscaled);
}

TweenRef TweenManager::TweenChangeAlphaSpriteRend(engine::SpriteRenderer* spriteRend, float start, float to,
                                                  float duration, bool unscaled) {
    // Done in place because setAlpha takes a Graphic; the effect is the same, with the tint kept
    // and only alpha replaced.
    if (spriteRend) {
        Color c = spriteRend->color();
        c.a = start;
        spriteRend->setColor(c);
    }
    return TweenChangeAlphaSpriteRend(spriteRend, to, duration, unscaled);
}

// Unlike its neighbours, this one has no overload without a start to forward to, so it creates the
// tween and sets the clock itself.
TweenRef TweenManager::TweenColorSpriteRend(engine::SpriteRenderer* spriteRend, Color start, Color to, float duration,
                                            bool unscaled) {
    if (spriteRend) spriteRend->setColor(start);
    return timed(tw::colorTo(spriteRend, to, duration), unscaled);
}

// ---- scale and size ----

TweenRef TweenManager::TweenScaleTime(engine::Transform* trans, Vec3 to, float duration, bool unscaled) {
    return timed(tw::scaleTo(trans, to, duration), unscaled);
}

TweenRef TweenManager::TweenScaleTime(engine::Transform* trans, Vec3 start, Vec3 to, float duration, bool unscaled) {
    // Sets each axis separately, so start and to may both be non-uniform.
    if (trans) trans->setLocalScale(start);
    return TweenScaleTime(trans, to, duration, unscaled);
}

// Drives y only; x and z stay free for other tweens or code to change.
TweenRef TweenManager::TweenScaleY(engine::Transform* trans, float to, float duration, bool unscaled) {
    return timed(tw::scaleAxisTo(trans, tw::Axis::Y, to, duration), unscaled);
}

TweenRef TweenManager::TweenScaleY(engine::Transform* trans, float start, float to, float duration, bool unscaled) {
    if (trans) {
        // Scale can only be set as a whole here, so x and z are read and written back unchanged.
        Vec3 s = trans->localScale();
        s.y = start;
        trans->setLocalScale(s);
    }
    return TweenScaleY(trans, to, duration, unscaled);
}

// One number for a uniform scale; use TweenScaleTime where the axes need different targets.
TweenRef TweenManager::TweenScale(engine::Transform* trans, float to, float duration, bool unscaled) {
    return timed(tw::scaleTo(trans, to, duration), unscaled);
}

TweenRef TweenManager::TweenScale(engine::Transform* trans, float start, float to, float duration, bool unscaled) {
    if (trans) trans->setLocalScale({start, start, start});
    return TweenScale(trans, to, duration, unscaled);
}

TweenRef TweenManager::TweenScaleVelocity(engine::Transform* trans, float to, float velocity, bool unscaled) {
    // Measured on x alone, as if the scale were uniform: from 1 to 1.5 at velocity 2 takes 0.25 s.
    // If y or z starts elsewhere, it still gets that same duration.
    float d = trans ? byVelocity(to - trans->localScale().x, velocity, "TweenScaleVelocity") : 0;
    return TweenScale(trans, to, d, unscaled);
}

TweenRef TweenManager::TweenScaleVelocity(engine::Transform* trans, float start, float to, float velocity,
                                          bool unscaled) {
    // Set first so that the forwarded call measures from start, not from the scale the object had
    // before.
    if (trans) trans->setLocalScale({start, start, start});
    return TweenScaleVelocity(trans, to, velocity, unscaled);
}

TweenRef TweenManager::TweenSizeDelta(engine::RectTransform* rectTrans, Vec2 to, float duration, bool unscaled) {
    return timed(tw::sizeTo(rectTrans, to, duration), unscaled);
}

TweenRef TweenManager::TweenSizeDelta(engine::RectTransform* rectTrans, Vec2 start, Vec2 to, float duration,
                                      bool unscaled) {
    // The size is relative to the anchors, so on a stretched rectangle start and to are
    // differences from the stretched size, not full sizes.
    if (rectTrans) rectTrans->setSizeDelta(start);
    return TweenSizeDelta(rectTrans, to, duration, unscaled);
}

// For changing the height alone; the x part of the size is not a target of this tween.
TweenRef TweenManager::TweenSizeDeltaY(engine::RectTransform* rectTrans, float to, float duration, bool unscaled) {
    return timed(tw::sizeAxisTo(rectTrans, tw::Axis::Y, to, duration), unscaled);
}

// ---- moves and jumps ----

TweenRef TweenManager::TweenMoveTime(engine::Transform* trans, Vec3 to, float duration, bool isLocal, bool unscaled) {
    // The flag decides how to is read: relative to the parent when local, in world space
    // otherwise.
    return timed(isLocal ? tw::localMoveTo(trans, to, duration) : tw::moveTo(trans, to, duration), unscaled);
}

TweenRef TweenManager::TweenMoveTime(engine::Transform* trans, Vec3 start, Vec3 to, float duration, bool isLocal,
                                     bool unscaled) {
    // Written in the same space as the target, so start and to can be given in one coordinate
    // system.
    if (trans) writePosition(trans, start, isLocal);
    return TweenMoveTime(trans, to, duration, isLocal, unscaled);
}

TweenRef TweenManager::TweenMoveVelocity(engine::Transform* trans, Vec3 to, float velocity, bool isLocal,
                                         bool unscaled) {
    // The straight-line distance sets the time: from (0, 0, 0) to (3, 4, 0) at velocity 10 is 5 /
    // 10 = 0.5 s. A target already in place gives a duration of 0.
    float d = trans ? byVelocity(Vec3::distance(readPosition(trans, isLocal), to), velocity, "TweenMoveVelocity") : 0;
    return TweenMoveTime(trans, to, d, isLocal, unscaled);
}

TweenRef TweenManager::TweenMoveVelocity(engine::Transform* trans, Vec3 start, Vec3 to, float velocity, bool isLocal,
                                         bool unscaled) {
    // The distance is read back from the transform in the next call, so start has to be in place
    // by then.
    if (trans) writePosition(trans, start, isLocal);
    return TweenMoveVelocity(trans, to, velocity, isLocal, unscaled);
}

TweenRef TweenManager::TweenMoveVelocityX(engine::Transform* trans, float to, float velocity, bool isLocal,
                                          bool unscaled) {
    return moveAxisVelocity(trans, 0, to, velocity, isLocal, unscaled, "TweenMoveVelocityX");
}

TweenRef TweenManager::TweenMoveVelocityX(engine::Transform* trans, float start, float to, float velocity, bool isLocal,
                                          bool unscaled) {
    // Sets x in the chosen space first, because moveAxisVelocity reads the current x to find the
    // duration. A null transform is ignored here and handled there.
    setPositionAxis(trans, 0, start, isLocal);
    return TweenMoveVelocityX(trans, to, velocity, isLocal, unscaled);
}

TweenRef TweenManager::TweenMoveVelocityY(engine::Transform* trans, float to, float velocity, bool isLocal,
                                          bool unscaled) {
    return moveAxisVelocity(trans, 1, to, velocity, isLocal, unscaled, "TweenMoveVelocityY");
}

TweenRef TweenManager::TweenMoveVelocityY(engine::Transform* trans, float start, float to, float velocity, bool isLocal,
                                          bool unscaled) {
    // The same order as for x: the start goes in before the distance is read.
    setPositionAxis(trans, 1, start, isLocal);
    return TweenMoveVelocityY(trans, to, velocity, isLocal, unscaled);
}

TweenRef TweenManager::TweenJumpTime(engine::Transform* trans, Vec3 to, float jumpPower, int numJump, float duration,
                                     bool isLocal, bool unscaled) {
    return timed(tw::jumpTo(trans, to, jumpPower, numJump, duration, isLocal), unscaled);
}

TweenRef TweenManager::TweenJumpTime(engine::Transform* trans, Vec3 start, Vec3 to, float jumpPower, int numJump,
                                     float duration, bool isLocal, bool unscaled) {
    if (trans) trans->setPosition(start);
    return TweenJumpTime(trans, to, jumpPower, numJump, duration, isLocal, unscaled);
}

// The distance is the straight line to the target, not the arc, so jumpPower and numJump do not
// change the duration: 6 units at velocity 3 take 2 s for one low hop or several high ones.
TweenRef TweenManager::TweenJumpVelocity(engine::Transform* trans, Vec3 to, float jumpPower, int numJump,
                                         float velocity, bool isLocal, bool unscaled) {
    // Measured in the space of `to`: a local target against the world position would give a
    // duration unrelated to the path whenever the parent is moved or scaled.
    float d = trans ? byVelocity(Vec3::distance(readPosition(trans, isLocal), to), velocity, "TweenJumpVelocity") : 0;
    return TweenJumpTime(trans, to, jumpPower, numJump, d, isLocal, unscaled);
}

TweenRef TweenManager::TweenJumpVelocity(engine::Transform* trans, Vec3 start, Vec3 to, float jumpPower, int numJump,
                                         float velocity, bool isLocal, bool unscaled) {
    if (trans) trans->setPosition(start);
    return TweenJumpVelocity(trans, to, jumpPower, numJump, velocity, isLocal, unscaled);
}

// ---- rotation and shake ----

TweenRef TweenManager::TweenRotate(engine::Transform* trans, Vec3 to, float duration, tw::RotateMode mode, bool isLocal,
                                   bool unscaled) {
    // Local angles are relative to the parent. The mode is handed on unchanged and decides how the
    // engine turns towards the target.
    return timed(isLocal ? tw::localRotateTo(trans, to, duration, mode) : tw::rotateTo(trans, to, duration, mode),
                 unscaled);
}

TweenRef TweenManager::TweenRotate(engine::Transform* trans, Vec3 start, Vec3 to, float duration, tw::RotateMode mode,
                                   bool isLocal, bool unscaled) {
    if (trans) {
        // The start angles must go into the same space as the tween, or a rotated parent would
        // make it begin from a different angle.
        if (isLocal)
            trans->setLocalEulerAngles(start);
        else
            trans->setEulerAngles(start);
    }
    return TweenRotate(trans, to, duration, mode, isLocal, unscaled);
}

TweenRef TweenManager::TweenShake(engine::Transform* trans, float duration, float strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut, bool unscaled) {
    return timed(tw::shakePosition(trans, duration, strength, vibrato, randomness, snapping, fadeOut), unscaled);
}

// ---- anchored position ----

TweenRef TweenManager::TweenMoveAnchorTime(engine::RectTransform* rectTrans, Vec2 to, float duration, bool unscaled) {
    return timed(tw::anchorMoveTo(rectTrans, to, duration), unscaled);
}

TweenRef TweenManager::TweenMoveAnchorTime(engine::RectTransform* rectTrans, Vec2 start, Vec2 to, float duration,
                                           bool unscaled) {
    // Anchored positions are measured from the anchors, so the same numbers mean different places
    // on rectangles anchored differently.
    if (rectTrans) rectTrans->setAnchoredPosition(start);
    return TweenMoveAnchorTime(rectTrans, to, duration, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorVelocity(engine::RectTransform* rectTrans, Vec2 to, float velocity,
                                               bool unscaled) {
    // Velocity is in anchored units per second: from (0, 0) to (0, 300) at 600 takes 0.5 s.
    float d = rectTrans
                  ? byVelocity(Vec2::distance(rectTrans->anchoredPosition(), to), velocity, "TweenMoveAnchorVelocity")
                  : 0;
    return TweenMoveAnchorTime(rectTrans, to, d, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorVelocity(engine::RectTransform* rectTrans, Vec2 start, Vec2 to, float velocity,
                                               bool unscaled) {
    // Comes first because the forwarded call takes its distance from the anchored position.
    if (rectTrans) rectTrans->setAnchoredPosition(start);
    return TweenMoveAnchorVelocity(rectTrans, to, velocity, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorTimeX(engine::RectTransform* rectTrans, float to, float duration, bool unscaled) {
    return timed(tw::anchorMoveAxisTo(rectTrans, tw::Axis::X, to, duration), unscaled);
}

TweenRef TweenManager::TweenMoveAnchorTimeX(engine::RectTransform* rectTrans, float start, float to, float duration,
                                            bool unscaled) {
    // Leaves y alone, so a separate tween may drive it at the same time.
    setAnchoredAxis(rectTrans, 0, start);
    return TweenMoveAnchorTimeX(rectTrans, to, duration, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorTimeY(engine::RectTransform* rectTrans, float to, float duration, bool unscaled) {
    return timed(tw::anchorMoveAxisTo(rectTrans, tw::Axis::Y, to, duration), unscaled);
}

TweenRef TweenManager::TweenMoveAnchorTimeY(engine::RectTransform* rectTrans, float start, float to, float duration,
                                            bool unscaled) {
    setAnchoredAxis(rectTrans, 1, start);
    return TweenMoveAnchorTimeY(rectTrans, to, duration, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorVelocityX(engine::RectTransform* rectTrans, float to, float velocity,
                                                bool unscaled) {
    // Uses the horizontal difference only, and its sign does not matter: from 50 to -150 at
    // velocity 100 takes 2 s.
    float d = rectTrans ? byVelocity(rectTrans->anchoredPosition().x - to, velocity, "TweenMoveAnchorVelocityX") : 0;
    return TweenMoveAnchorTimeX(rectTrans, to, d, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorVelocityX(engine::RectTransform* rectTrans, float start, float to, float velocity,
                                                bool unscaled) {
    // Moves x to start before the distance is measured; with a null rectangle both steps do
    // nothing and the duration is 0.
    setAnchoredAxis(rectTrans, 0, start);
    return TweenMoveAnchorVelocityX(rectTrans, to, velocity, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorVelocityY(engine::RectTransform* rectTrans, float to, float velocity,
                                                bool unscaled) {
    // Counts the vertical difference only, so a rectangle that is also off to the side takes no
    // longer.
    float d = rectTrans ? byVelocity(rectTrans->anchoredPosition().y - to, velocity, "TweenMoveAnchorVelocityY") : 0;
    return TweenMoveAnchorTimeY(rectTrans, to, d, unscaled);
}

TweenRef TweenManager::TweenMoveAnchorVelocityY(engine::RectTransform* rectTrans, float start, float to, float velocity,
                                                bool unscaled) {
    // Needed before forwarding, for the same reason as in the X overload.
    setAnchoredAxis(rectTrans, 1, start);
    return TweenMoveAnchorVelocityY(rectTrans, to, velocity, unscaled);
}

// ---- camera, delays, free values ----

TweenRef TweenManager::TweenOrthoCameraSize(engine::Camera* cam, float to, float duration, bool unscaled) {
    return timed(tw::orthoSizeTo(cam, to, duration), unscaled);
}

TweenRef TweenManager::TweenOrthoCameraSizeVelocity(engine::Camera* cam, float to, float velocity, bool unscaled) {
    // Velocity is the change of orthographic size per second: from 5 to 8 at velocity 2 takes 1.5
    // s.
    float d = cam ? byVelocity(cam->orthographicSize() - to, velocity, "TweenOrthoCameraSizeVelocity") : 0;
    return TweenOrthoCameraSize(cam, to, d, unscaled);
}

TweenRef TweenManager::TweenDelay(float delayTime, std::function<void()> callback, bool unscaled) {
    return timed(tw::delayedCall(delayTime,
                                 [callback = std::move(callback)] {
                                     // Calling an empty std::function throws, so a delay without a
                                     // callback is allowed and simply passes the time.
                                     if (callback) callback();
                                 }),
                 unscaled);
}

// Has no target object, so nothing here ties the tween to an object's lifetime; whatever onUpdate
// captures must outlive the tween, or the tween must be killed first.
TweenRef TweenManager::TweenFloatTime(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return tw::floatTo(from, to, duration, [onUpdate = std::move(onUpdate)](float v) {
        if (onUpdate) onUpdate(v);
    });
}

TweenRef TweenManager::TweenFloatVelocity(float from, float to, float velocity, std::function<void(float)> onUpdate) {
    // From 0 to 100 at velocity 50 takes 2 s. A refused velocity gives a duration of 0, as in the
    // other speed forms.
    return TweenFloatTime(from, to, byVelocity(from - to, velocity, "TweenFloatVelocity"), std::move(onUpdate));
}

// Computes one value directly and starts no tween, so callers can step through an ease with their
// own progress.
float TweenManager::TweenEasedValue(float from, float to, float lifetimePercentage, tw::Ease ease) {
    return tw::easedValue(from, to, lifetimePercentage, ease);
}

float TweenManager::TweenEasedValue(float from, float to, float lifetimePercentage, const tw::Curve& easeCurve) {
    return tw::easedValue(from, to, lifetimePercentage, easeCurve);
}

void TweenManager::KillTween(TweenRef tween) {
    // The null test must come first because isActive goes through the reference. A tween that is
    // no longer active is left alone, so calling this twice does no harm.
    if (!tween || !tween->isActive()) return;
    tween->pause();
    tween->kill(false);
}

// Reaches every tween in the engine, not just those started through this class; the argument
// matches the one in KillTween.
void TweenManager::KillAllTween() { tw::killAll(false); }

// ---- canned animations ----

TweenRef TweenManager::ScaleToShow(engine::GameObject* obj) {
    // The tween without a target lets callers chain on the result without testing for null.
    if (!obj) return tw::scaleTo(nullptr, 1.0f, 0.4f);
    // Zeroed at once, so the object vanishes in this call whatever its scale was. OutBack then
    // carries it a little past 1 before it settles.
    obj->transform().setLocalScale({0, 0, 0});
    return tw::scaleTo(&obj->transform(), 1.0f, 0.4f)->setEase(tw::Ease::OutBack);
}

TweenRef TweenManager::ScaleToHide(engine::GameObject* obj) {
    if (!obj) return tw::scaleTo(nullptr, 0.0f, 0.4f);
    // The scale snaps to 1 first, so an object shown at another size jumps before it shrinks.
    // InBack swells it slightly at the start. The object stays active at scale 0; hiding it for
    // good is up to the caller.
    obj->transform().setLocalScale({1, 1, 1});
    return tw::scaleTo(&obj->transform(), 0.0f, 0.4f)->setEase(tw::Ease::InBack);
}

TweenRef TweenManager::ShakeFail(engine::Transform* trans) {
    if (!trans) return tw::localRotateTo(nullptr, {}, 0);
    auto seq = tw::sequence();
    // Swings 15 degrees one way, 30 back and 15 to the middle. The long swing gets twice the time,
    // 0.2 s against 0.1 s, so the average speed stays at 150 degrees a second and the whole takes
    // 0.4 s. It ends at local rotation zero on every axis, whatever the rotation was before.
    seq->append(tw::localRotateTo(trans, {0, 0, 15}, 0.1f, tw::RotateMode::Shortest))
        ->append(tw::localRotateTo(trans, {0, 0, -15}, 0.2f, tw::RotateMode::Shortest))
        ->append(tw::localRotateTo(trans, {0, 0, 0}, 0.1f, tw::RotateMode::Shortest));
    return seq;
}

// The returned tween covers only the growth to 1.2. The shrink back to 1 is a second tween made
// when the first completes, so onComplete runs after about 0.3 s in all, and the returned
// reference does not control the second part.
TweenRef TweenManager::ScaleConfirm(engine::Transform* trans, std::function<void()> onComplete) {
    if (!trans) return tw::scaleTo(nullptr, 1.2f, 0.2f);
    // The transform may be destroyed while it grows, so the callback holds a Ref and tests it
    // instead of keeping the bare pointer. If it is gone, there is no shrink and onComplete is not
    // called.
    engine::Ref<engine::Transform> ref(trans);
    return tw::scaleTo(trans, 1.2f, 0.2f)->onComplete([ref, onComplete = std::move(onComplete)] {
        if (!ref) return;
        tw::scaleTo(ref.get(), 1.0f, 0.1f)->onComplete(onComplete);
    });
}

// One hop of power 3 lasting 0.5 s, whatever the distance, so far targets are reached at a higher
// speed.
TweenRef TweenManager::JumpTo(engine::Transform* trans, Vec3 to) { return tw::jumpTo(trans, to, 3, 1, 0.5f); }

TweenRef TweenManager::FallToGroundAnim(engine::Transform* trans) {
    if (!trans) return tw::scaleTo(nullptr, 1.0f, 0);
    // Stops tweens already running on this transform, since an earlier scale tween would fight
    // with the sequence. Moves registered on the same transform end too, so start them after this
    // call.
    tw::kill(trans);
    auto seq = tw::sequence();
    // A squash, a stretch and a return, 0.25 s in total. The scales are absolute, so the object
    // ends at scale 1 even if it began at another size.
    seq->append(tw::scaleTo(trans, Vec3{1.1f, 0.9f, 1}, 0.1f))
        ->append(tw::scaleTo(trans, Vec3{0.9f, 1.1f, 1}, 0.1f))
        ->append(tw::scaleTo(trans, Vec3{1, 1, 1}, 0.05f));
    return seq;
}

}  // namespace JRB::Common
