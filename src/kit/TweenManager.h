#pragma once
// The tween-shortcut settings asset ("Tween setting") and a library of one-call animations on
// engine/tween. Every shortcut returns its tween (a sequence for jumps) so callers can chain,
// add callbacks or kill it. Conventions of all of them:
//  - isUsingUnscaleTime runs the tween on real time (a time scale of 0 does not stop it);
//  - nothing snaps to whole numbers; the ease is the library default unless stated;
//  - a start form sets the property to `start` at once and tweens from there;
//  - a velocity form takes distance / velocity seconds; a velocity of 0 or less (which would
//    never arrive) is refused with a warning and the tween jumps to its end at its first advance.
// Pass float values: with integers a start form and a plain form can be equally good matches.
// Loading the asset (Setup, on the first Instance()) also sets the library's global options.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
class RectTransform;
class Camera;
class GameObject;
class Image;
class Text;
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

namespace JRB::Common {

using engine::tween::TweenRef;

class TweenManager {
public:
    static constexpr const char* AssetName = "Tween setting";

    // Library options the asset sets (missing members keep these values).
    bool recycleTweens = false;
    bool safeMode = true;
    bool verboseLogging = true;
    int tweenCapacity = 500;
    int sequenceCapacity = 50;

    // The loaded asset of the current runtime, loading it first if needed; null when it is missing.
    static TweenManager* Instance();
    // Loads the asset (an error when missing) and initialises the tween library either way.
    static void Setup();

    // ---- fill, fade, colour, text ----
    static TweenRef TweenFillImageTime(engine::Image* image, float to, float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenFillImageTime(engine::Image* image, float start, float to, float duration,
                                       bool isUsingUnscaleTime = false);
    static TweenRef TweenFillImageVelocity(engine::Image* image, float to, float velocity,
                                           bool isUsingUnscaleTime = false);
    static TweenRef TweenFillImageVelocity(engine::Image* image, float start, float to, float velocity,
                                           bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaImage(engine::Image* image, float to, float duration,
                                          bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaImage(engine::Image* image, float start, float to, float duration,
                                          bool isUsingUnscaleTime = false);
    static TweenRef TweenColorImage(engine::Image* image, engine::Color to, float duration,
                                    bool isUsingUnscaleTime = false);
    static TweenRef TweenColorImage(engine::Image* image, engine::Color start, engine::Color to, float duration,
                                    bool isUsingUnscaleTime = false);
    static TweenRef TweenerColorText(engine::Text* text, engine::Color to, float duration,
                                     bool isUsingUnscaleTime = false);
    static TweenRef TweenerColorText(engine::Text* text, engine::Color start, engine::Color to, float duration,
                                     bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaText(engine::Text* text, float to, float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaText(engine::Text* text, float start, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    // Reveals st one character at a time (rich-text tags not counted), linearly, no scrambling.
    static TweenRef TweenRunTextTime(engine::Text* text, const std::string& st, float duration,
                                     bool isUsingUnscaleTime = false);
    // Duration = characters of st (tags not counted) x secondPerLetter.
    static TweenRef TweenRunTextVelocity(engine::Text* text, const std::string& st, float secondPerLetter,
                                         bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cvg, float to, float duration,
                                                bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cvg, float start, float to, float duration,
                                                bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaSpriteRend(engine::SpriteRenderer* spriteRend, float to, float duration,
                                               bool isUsingUnscaleTime = false);
    static TweenRef TweenChangeAlphaSpriteRend(engine::SpriteRenderer* spriteRend, float start, float to,
                                               float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenColorSpriteRend(engine::SpriteRenderer* spriteRend, engine::Color start, engine::Color to,
                                         float duration, bool isUsingUnscaleTime = false);

    // ---- scale and size ----
    static TweenRef TweenScaleTime(engine::Transform* trans, engine::Vec3 to, float duration,
                                   bool isUsingUnscaleTime = false);
    static TweenRef TweenScaleTime(engine::Transform* trans, engine::Vec3 start, engine::Vec3 to, float duration,
                                   bool isUsingUnscaleTime = false);
    // Local y scale only; x and z are left as they are.
    static TweenRef TweenScaleY(engine::Transform* trans, float to, float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenScaleY(engine::Transform* trans, float start, float to, float duration,
                                bool isUsingUnscaleTime = false);
    static TweenRef TweenScale(engine::Transform* trans, float to, float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenScale(engine::Transform* trans, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    // |to - current x scale| / velocity (start form: |to - start| / velocity).
    static TweenRef TweenScaleVelocity(engine::Transform* trans, float to, float velocity,
                                       bool isUsingUnscaleTime = false);
    static TweenRef TweenScaleVelocity(engine::Transform* trans, float start, float to, float velocity,
                                       bool isUsingUnscaleTime = false);
    static TweenRef TweenSizeDelta(engine::RectTransform* rectTrans, engine::Vec2 to, float duration,
                                   bool isUsingUnscaleTime = false);
    static TweenRef TweenSizeDelta(engine::RectTransform* rectTrans, engine::Vec2 start, engine::Vec2 to,
                                   float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenSizeDeltaY(engine::RectTransform* rectTrans, float to, float duration,
                                    bool isUsingUnscaleTime = false);

    // ---- moves and jumps (isLocal: local position, else world) ----
    static TweenRef TweenMoveTime(engine::Transform* trans, engine::Vec3 to, float duration, bool isLocal = false,
                                  bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveTime(engine::Transform* trans, engine::Vec3 start, engine::Vec3 to, float duration,
                                  bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveVelocity(engine::Transform* trans, engine::Vec3 to, float velocity, bool isLocal = false,
                                      bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveVelocity(engine::Transform* trans, engine::Vec3 start, engine::Vec3 to, float velocity,
                                      bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveVelocityX(engine::Transform* trans, float to, float velocity, bool isLocal = false,
                                       bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveVelocityX(engine::Transform* trans, float start, float to, float velocity,
                                       bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveVelocityY(engine::Transform* trans, float to, float velocity, bool isLocal = false,
                                       bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveVelocityY(engine::Transform* trans, float start, float to, float velocity,
                                       bool isLocal = false, bool isUsingUnscaleTime = false);
    // The start form sets the world position whatever isLocal says.
    static TweenRef TweenJumpTime(engine::Transform* trans, engine::Vec3 to, float jumpPower, int numJump,
                                  float duration, bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenJumpTime(engine::Transform* trans, engine::Vec3 start, engine::Vec3 to, float jumpPower,
                                  int numJump, float duration, bool isLocal = false, bool isUsingUnscaleTime = false);
    // Distance from where the jump begins to `to`, measured in the space `to` is given in.
    static TweenRef TweenJumpVelocity(engine::Transform* trans, engine::Vec3 to, float jumpPower, int numJump,
                                      float velocity, bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenJumpVelocity(engine::Transform* trans, engine::Vec3 start, engine::Vec3 to, float jumpPower,
                                      int numJump, float velocity, bool isLocal = false,
                                      bool isUsingUnscaleTime = false);

    // ---- rotation and shake ----
    static TweenRef TweenRotate(engine::Transform* trans, engine::Vec3 to, float duration,
                                engine::tween::RotateMode mode = engine::tween::RotateMode::Shortest,
                                bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenRotate(engine::Transform* trans, engine::Vec3 start, engine::Vec3 to, float duration,
                                engine::tween::RotateMode mode = engine::tween::RotateMode::Shortest,
                                bool isLocal = false, bool isUsingUnscaleTime = false);
    static TweenRef TweenShake(engine::Transform* trans, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true,
                               bool isUsingUnscaleTime = false);

    // ---- anchored position ----
    static TweenRef TweenMoveAnchorTime(engine::RectTransform* rectTrans, engine::Vec2 to, float duration,
                                        bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorTime(engine::RectTransform* rectTrans, engine::Vec2 start, engine::Vec2 to,
                                        float duration, bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorVelocity(engine::RectTransform* rectTrans, engine::Vec2 to, float velocity,
                                            bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorVelocity(engine::RectTransform* rectTrans, engine::Vec2 start, engine::Vec2 to,
                                            float velocity, bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorTimeX(engine::RectTransform* rectTrans, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorTimeX(engine::RectTransform* rectTrans, float start, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorTimeY(engine::RectTransform* rectTrans, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorTimeY(engine::RectTransform* rectTrans, float start, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorVelocityX(engine::RectTransform* rectTrans, float to, float velocity,
                                             bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorVelocityX(engine::RectTransform* rectTrans, float start, float to, float velocity,
                                             bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorVelocityY(engine::RectTransform* rectTrans, float to, float velocity,
                                             bool isUsingUnscaleTime = false);
    static TweenRef TweenMoveAnchorVelocityY(engine::RectTransform* rectTrans, float start, float to, float velocity,
                                             bool isUsingUnscaleTime = false);

    // ---- camera, delays, free values ----
    static TweenRef TweenOrthoCameraSize(engine::Camera* cam, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenRef TweenOrthoCameraSizeVelocity(engine::Camera* cam, float to, float velocity,
                                                 bool isUsingUnscaleTime = false);
    static TweenRef TweenDelay(float delayTime, std::function<void()> callback, bool isUsingUnscaleTime = false);
    // Game time; onUpdate gets the value on every update.
    static TweenRef TweenFloatTime(float from, float to, float duration, std::function<void(float)> onUpdate);
    static TweenRef TweenFloatVelocity(float from, float to, float velocity, std::function<void(float)> onUpdate);
    // No tween: the eased value at lifetimePercentage (0..1) of the way.
    static float TweenEasedValue(float from, float to, float lifetimePercentage, engine::tween::Ease ease);
    static float TweenEasedValue(float from, float to, float lifetimePercentage, const engine::tween::Curve& easeCurve);

    // If the tween exists and is still active: pause it and kill it without completing.
    static void KillTween(TweenRef tween);
    static void KillAllTween();

    // ---- canned animations (game time) ----
    static TweenRef ScaleToShow(engine::GameObject* obj);  // scale 0 -> 1 in 0.4 s, OutBack
    static TweenRef ScaleToHide(engine::GameObject* obj);  // scale 1 -> 0 in 0.4 s, InBack
    // Local z rotation to 15 (0.1 s), -15 (0.2 s), 0 (0.1 s), the fastest way.
    static TweenRef ShakeFail(engine::Transform* trans);
    // To 1.2 in 0.2 s, then to 1 in 0.1 s, then onComplete.
    static TweenRef ScaleConfirm(engine::Transform* trans, std::function<void()> onComplete);
    static TweenRef JumpTo(engine::Transform* trans, engine::Vec3 to);  // power 3, one jump, 0.5 s
    // Kills the transform's tweens, then squashes (1.1, 0.9), stretches (0.9, 1.1), settles (1, 1).
    static TweenRef FallToGroundAnim(engine::Transform* trans);

    friend void from_json(const nlohmann::json& j, TweenManager& m) {
        m.recycleTweens = j.value("recycleTweens", m.recycleTweens);
        m.safeMode = j.value("safeMode", m.safeMode);
        m.verboseLogging = j.value("verboseLogging", m.verboseLogging);
        // Capacities are reserved at once: a figure past what any scene uses is a slip, not a wish.
        m.tweenCapacity =
            int(engine::json_fields::boundedInt(j, "tweenCapacity", m.tweenCapacity, 0, 100000, AssetName));
        m.sequenceCapacity =
            int(engine::json_fields::boundedInt(j, "sequenceCapacity", m.sequenceCapacity, 0, 100000, AssetName));
    }
};

}  // namespace JRB::Common
