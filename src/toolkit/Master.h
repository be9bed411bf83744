#pragma once
// Small stateless helpers shared by the whole app: child lookup, time texts, platform and screen
// tests, rich-text colour, pointer state and pivot changes.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace JRB::Common {

class Master {
public:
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

    static std::string ColorRichText(const std::string& st, const std::string& hexaColor) {
        return "<color=#" + hexaColor + ">" + st + "</color>";
    }

    // Primary pointer button or a touch held down now.
    static bool HasTouchScreen();

    // Moves the pivot without moving the rectangle on screen.
    static void SetPivot(engine::RectTransform* rectTransform, engine::Vec2 pivot);
};

}  // namespace JRB::Common
