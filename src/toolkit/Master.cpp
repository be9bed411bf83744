/*
 * Stateless helpers that work directly on the objects handed to them: event listeners, alpha,
 * canvas and child searches, time texts, input and screen queries, and pivot changes. Helpers that
 * take an object pointer do nothing, or return null or 0, when it is null. The time formatters
 * share one padding helper and clamp negative input to zero before splitting it into units.
 */
#include "src/toolkit/Master.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace JRB::Common {

// Keep the returned id together with the same event type, since removal needs both. A null trigger
// gives 0.
int Master::AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                    TriggerCallback callback, const engine::Object* owner) {
    if (!trigger) return 0;
    return trigger->addListener(eventType, owner, std::move(callback));
}

void Master::RemoveEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                        int listenerId) {
    if (trigger) trigger->removeListener(eventType, listenerId);
}

void Master::RemoveAllEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType) {
    if (trigger) trigger->removeEntries(eventType);
}

namespace {
template <class T>
void setAlpha(T* target, float a) {
    if (!target) return;
    engine::Color c = target->color();
    c.a = a;
    target->setColor(c);
}
}  // namespace

void Master::ChangeAlpha(engine::Image* image, float a) { setAlpha(image, a); }
void Master::ChangeAlpha(engine::SpriteRenderer* spriteRenderer, float a) { setAlpha(spriteRenderer, a); }
void Master::ChangeAlpha(engine::Text* text, float a) { setAlpha(text, a); }

// Walks to the root and overwrites the result at each match, so the last one found is the farthest
// up. An object below an inactive ancestor is not active in the hierarchy, so its canvas is
// skipped as well.
engine::Canvas* Master::GetTopmostCanvas(const engine::Component* component) {
    engine::Canvas* top = nullptr;
    if (!component) return nullptr;
    for (engine::GameObject* g = component->gameObject(); g; g = g->parent())
        if (g->activeInHierarchy())
            if (auto* c = g->getComponent<engine::Canvas>()) top = c;
    return top;
}

engine::Canvas* Master::GetNearestCanvas(const engine::Component* component) {
    if (!component) return nullptr;
    return component->gameObject()->getComponentInParent<engine::Canvas>();
}

// Among duplicates the first in depth-first order wins: a match deep under the first child is
// returned before a second child that matches directly.
engine::GameObject* Master::GetChildByName(engine::GameObject* parent, const std::string& childName) {
    if (!parent) return nullptr;
    if (parent->name() == childName) return parent;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* found = GetChildByName(parent->child(i), childName)) return found;
    return nullptr;
}

namespace {
// Pads to at least two digits; longer numbers are kept whole. The buffer has room for any 64-bit
// value with its sign.
std::string two(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}
}  // namespace

// The span picks the format, and the day count is the only unpadded part: 93784 is 1 day, 2 hours,
// 3 minutes and 4 seconds, giving "1d 02:03:04".
std::string Master::ConvertSecond(long long second) {
    if (second < 0) second = 0;
    long long s = second % 60, m = (second / 60) % 60, h = (second / 3600) % 24, d = second / 86400;
    if (second < 60) return two(s);
    if (second < 3600) return two(m) + ":" + two(s);
    std::string hms = two(h) + ":" + two(m) + ":" + two(s);
    if (second <= 86399) return hms;
    return std::to_string(d) + "d " + hms;
}

// Whole hours are dropped, so 3727 seconds reads "02:07", the same as 127.
std::string Master::ConvertSecond2(long long second) {
    if (second < 0) second = 0;
    return two((second / 60) % 60) + ":" + two(second % 60);
}

std::string Master::ConvertSecondWithPara(long long second) {
    if (second < 0) second = 0;
    long long s = second % 60, m = (second / 60) % 60, h = (second / 3600) % 24;
    if (second < 60) return std::to_string(second) + "s";
    if (second < 3600) return two(m) + "m " + two(s) + "s";
    if (second > 86399) return "> 2 days";
    return two(h) + "h " + two(m) + "m " + two(s) + "s";
}

// Units that are zero are left out after the leading one: 1445 minutes reads "1d 5m" and 120 reads
// "2h".
std::string Master::ConvertMinute(long long minute) {
    if (minute < 0) minute = 0;
    if (minute < 60) return std::to_string(minute) + "m";
    long long m = minute % 60, h = (minute / 60) % 24, d = minute / 1440;
    std::string text;
    if (minute < 1440) {
        text = std::to_string(minute / 60) + "h";
    } else {
        text = std::to_string(d) + "d";
        if (h != 0) text += " " + std::to_string(h) + "h";
    }
    if (m != 0) text += " " + std::to_string(m) + "m";
    return text;
}

bool Master::IsAndroid() { return engine::Application::isMobilePlatform() || engine::Application::isEditor(); }

bool Master::IsPortrait() { return engine::Screen::width() < engine::Screen::height(); }

bool Master::HasTouchScreen() { return engine::Input::getMouseButton(0) || engine::Input::touchCount() > 0; }

void Master::SetPivot(engine::RectTransform* rt, engine::Vec2 pivot) {
    if (!rt) return;
    engine::Rect r = rt->rect();
    engine::Vec3 scale = rt->localScale();
    // Must be taken before setPivot, while the old pivot can still be read; afterwards the
    // difference would be zero.
    engine::Vec2 delta = rt->pivot() - pivot;
    engine::Vec2 offset{delta.x * r.width * scale.x, delta.y * r.height * scale.y};
    float a = rt->eulerAngles().z * engine::kDeg2Rad;
    // The offset is measured along the rectangle's own axes, so it is turned by the z rotation
    // before being applied to the position.
    engine::Vec2 rotated{offset.x * std::cos(a) - offset.y * std::sin(a),
                         offset.x * std::sin(a) + offset.y * std::cos(a)};
    rt->setPivot(pivot);
    engine::Vec3 p = rt->localPosition();
    // Moving the pivot of an unscaled, unrotated 100 by 50 rectangle from (0.5, 0.5) to (0, 0)
    // gives an offset of (50, 25), so the position goes 50 left and 25 down, to where the new
    // pivot lies.
    rt->setLocalPosition({p.x - rotated.x, p.y - rotated.y, p.z});
}

}  // namespace JRB::Common
