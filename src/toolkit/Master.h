#pragma once
// Small stateless helpers shared by the whole app: event-trigger wiring, child lookup, time texts,
// platform and screen tests, alpha changes, canvas lookup, rich-text colour, pointer state and
// pivot changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class Canvas;
}  // namespace engine

namespace JRB::Common {

class Master {
public:
    using TriggerCallback = std::function<void(engine::PointerEventData&)>;

    // Adds to the trigger's first entry of that type, made (and appended) when there is none, so
    // a trigger wired only through here holds one entry per type. The id removes the callback.
    // A callback that reaches into a component passes it as owner: it stops once that is destroyed.
    static int AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                       TriggerCallback callback, const engine::Object* owner = nullptr);
    // From the first entry of that type; the entry stays. No entry: no change.
    static void RemoveEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                           int listenerId);
    static void RemoveAllEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType);

    // Depth-first from `parent` itself, inactive objects included; null if none.
    static engine::GameObject* GetChildByName(engine::GameObject* parent, const std::string& childName);

    // Every T under each root of the active scene (inactive included), root by root.
    template <class T>
    static std::vector<T*> FindAllObjectsOfType() {
        std::vector<T*> out;
        for (auto& root : engine::Runtime::current().scenes().activeScene().roots())
            if (!root->destroyRequested()) root->getComponentsInChildren(out, true);
        return out;
    }

    // "07", "02:07", "01:02:07", "1d 01:02:07". Negative spans read as 0.
    static std::string ConvertSecond(long long second);
    // Minutes and seconds of the span only: "02:07".
    static std::string ConvertSecond2(long long second);
    // "7s", "02m 07s", "01h 02m 07s", "> 2 days".
    static std::string ConvertSecondWithPara(long long second);
    // "45m", "3h 20m", "2d 5h 20m".
    static std::string ConvertMinute(long long minute);

    // The mobile-platform test: false on the desktop and headless builds.
    static bool IsAndroid();
    static bool IsPortrait();

    // Keeps red, green and blue; sets alpha. A null target is ignored.
    static void ChangeAlpha(engine::Image* image, float a);
    static void ChangeAlpha(engine::SpriteRenderer* spriteRenderer, float a);
    static void ChangeAlpha(engine::Text* text, float a);

    // Among the canvases on the component's object and its active ancestors: the farthest up, or
    // the nearest (own object first). Null if none.
    static engine::Canvas* GetTopmostCanvas(const engine::Component* component);
    static engine::Canvas* GetNearestCanvas(const engine::Component* component);

    static std::string ColorRichText(const std::string& st, const std::string& hexaColor) {
        return "<color=#" + hexaColor + ">" + st + "</color>";
    }

    // Primary pointer button or a touch held down now.
    static bool HasTouchScreen();

    // Moves the pivot without moving the rectangle on screen.
    static void SetPivot(engine::RectTransform* rectTransform, engine::Vec2 pivot);
};

}  // namespace JRB::Common
