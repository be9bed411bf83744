/*
 * Builds one bottom-to-top list of what is visible and finds what a screen point hits in it, so
 * drawing and hit testing agree. A first walk over the scene roots records sortable batches with
 * the alpha, hit flags and clip inherited at each; after sorting, a second step expands them into
 * draw items. Both walks pass that inherited state down by value, so one branch cannot affect its
 * siblings. The hit tests then read the finished list from the end, without running layout or
 * collecting again.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// What a component is, cached per dynamic type: a failed dynamic_cast walks the whole class
// hierarchy, and the walk over every component of every object each frame added up.
enum Kind : uint16_t {
    kGraphic = 1,
    kGroup = 2,
    kMask = 4,
    kCanvas = 8,
    kRenderer = 16,
    kImage = 32,
    kText = 64,
    kRawImage = 128,
    kSprite = 256,
};

// Looks the dynamic type up in a small per-thread list and runs the casts only the first time a
// type is met. The bits add up: a component that is both a Graphic and an Image gives 1 | 32 = 33.
// The pointer must not be null, as typeid on a null dereference throws.
uint16_t kindsOf(Component* c) {
    static thread_local std::vector<std::pair<const std::type_info*, uint16_t>> cache;
    const std::type_info* type = &typeid(*c);
    for (auto& e : cache)
        if (e.first == type) return e.second;
    uint16_t k = 0;
    if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
    if (dynamic_cast<RectMask*>(c)) k |= kMask;
    if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
    if (dynamic_cast<Renderer*>(c)) k |= kRenderer;
    if (dynamic_cast<Image*>(c)) k |= kImage;
    if (dynamic_cast<Text*>(c)) k |= kText;
    if (dynamic_cast<RawImage*>(c)) k |= kRawImage;
    if (dynamic_cast<SpriteRenderer*>(c)) k |= kSprite;
    cache.emplace_back(type, k);
    return k;
}

DrawKind drawKindOf(Component* c) {
    uint16_t k = kindsOf(c);
    if (k & kImage) return DrawKind::Image;
    if (k & kText) return DrawKind::Text;
    if (k & kRawImage) return DrawKind::RawImage;
    if (k & kSprite) return DrawKind::Sprite;
    return DrawKind::Other;
}

// The cached bits turn away components of other kinds cheaply; the dynamic_cast runs only when it
// is going to succeed.
template <class T>
T* as(Component* c, uint16_t kind) {
    return (kindsOf(c) & kind) ? static_cast<T*>(dynamic_cast<T*>(c)) : nullptr;
}

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

// Rectangles that do not meet give zero size, never a negative one: x spans 0..10 and 20..25 give
// x0 = 20 and x1 = 10, so the width is max(0, -10) = 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Tests the bounding box of the four corners, so a rotated item may be kept although its actual
// shape misses the clip. Merely touching an edge counts as outside.
bool overlaps(const Vec2 c[4], const Rect& clip) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return x1 > clip.x && x0 < clip.xMax() && y1 > clip.y && y0 < clip.yMax();
}

// Applies the object's own canvas groups (before its graphics are listed).
void applyGroups(const GameObject* g, Inherited& st) {
    for (auto& c : g->components()) {
        auto* group = as<CanvasGroup>(c.get(), kGroup);
        // enabled() is enough here because both walks have already returned for objects inactive
        // in the hierarchy.
        if (!group || !group->enabled() || group->destroyRequested()) continue;
        // The reset comes before this group's own values are applied: under an inherited alpha of
        // 0.5, a group of 0.8 gives 0.4, but 0.8 when it ignores its parents. The mask clip is
        // left as it was.
        if (group->ignoreParentGroups) {
            st.alpha = 1;
            st.blocks = true;
            st.interactable = true;
        }
        st.alpha *= group->alpha();
        st.blocks = st.blocks && group->blocksRaycasts;
        st.interactable = st.interactable && group->interactable;
    }
}

// Applies the object's masks (for its descendants).
void applyMasks(const GameObject* g, Inherited& st) {
    for (auto& c : g->components()) {
        auto* mask = as<RectMask>(c.get(), kMask);
        if (!mask || !mask->isActiveAndEnabled()) continue;
        Rect r;
        if (!mask->worldClipRect(r)) continue;
        // The first mask replaces the clip instead of intersecting, since the default rectangle is
        // no real limit; later ones can only narrow it.
        st.clip = st.clipped ? intersect(st.clip, r) : r;
        st.clipped = true;
    }
}

Canvas* activeCanvas(const GameObject* g) {
    for (auto& c : g->components())
        if (auto* cv = as<Canvas>(c.get(), kCanvas); cv && cv->isActiveAndEnabled()) return cv;
    return nullptr;
}

struct Collector {
    DrawList& out;
    // Counts batches in walk order. It is the last sort key, which makes the order definite
    // although std::sort is not stable.
    int seq = 0;

    // Pass 1: find the batches, with the state inherited at their roots.
    void discover(GameObject* g, Inherited st, bool inCanvas) {
        if (!g->activeInHierarchy() || g->destroyRequested()) return;
        // Runs before the batch is recorded, so the stored state already includes the groups on
        // the batch's own root.
        applyGroups(g, st);
        // The outermost active canvas always starts a batch; one below it does so only with
        // overrideSorting, otherwise its graphics belong to the enclosing batch.
        if (Canvas* cv = activeCanvas(g); cv && (!inCanvas || cv->overrideSorting)) {
            out.batches.push_back(DrawList::Batch{sortingLayerIndex(cv->sortingLayerName), cv->sortingOrder, seq++, g,
                                                  cv, nullptr, st.alpha, st.blocks, st.interactable, st.clipped,
                                                  st.clip});
            inCanvas = true;
        } else if (cv) {
            inCanvas = true;
        }
        for (auto& c : g->components()) {
            auto* r = as<Renderer>(c.get(), kRenderer);
            if (!r || !r->isActiveAndEnabled()) continue;
            // World renderers become batches of their own even below a canvas, and carry no clip,
            // so masks do not cut them.
            out.batches.push_back(DrawList::Batch{sortingLayerIndex(r->sortingLayerName),
                                                  r->sortingOrder,
                                                  seq++,
                                                  g,
                                                  nullptr,
                                                  r,
                                                  st.alpha,
                                                  st.blocks,
                                                  st.interactable,
                                                  false,
                                                  {}});
        }
        // Comes after the batches are recorded, so a mask limits the object's descendants and not
        // the object itself. emitCanvas keeps the same order and applies the root's masks itself.
        applyMasks(g, st);
        for (size_t i = 0; i < g->children().size(); ++i) discover(g->children()[i].get(), st, inCanvas);
    }

    // Pass 2: the graphics of one canvas batch in pre-order, stopping at nested batches.
    void emitCanvas(GameObject* g, Inherited st, const DrawList::Batch& b, Camera* cam, bool isRoot) {
        if (!g->activeInHierarchy() || g->destroyRequested()) return;
        // The root's groups are already in the batch state; applying them again would turn an
        // alpha of 0.5 into 0.25.
        if (!isRoot) {
            applyGroups(g, st);
            // Must match the test in discover, or a nested canvas would be listed twice or not at
            // all.
            if (Canvas* cv = activeCanvas(g); cv && cv->overrideSorting) return;  // its own batch
        }
        // An object without a RectTransform lists no graphics, but its children are still walked.
        RectTransform* rt = g->rectTransform();
        if (rt) {
            for (auto& c : g->components()) {
                auto* gr = as<Graphic>(c.get(), kGraphic);
                if (!gr || !gr->isActiveAndEnabled()) continue;
                DrawItem item;
                // The determinant is the area scale, so the limit must stay far below normal
                // canvas scales: 10 world units over 1080 canvas units is about 0.0093 per axis, a
                // determinant near 0.000086.
                if (std::fabs(rt->worldMatrix().determinant()) < 1e-12f) continue;  // scale 0
                rt->worldCorners(item.corners);
                if (st.clipped && !overlaps(item.corners, st.clip)) continue;
                item.component = gr;
                item.kind = drawKindOf(gr);
                item.graphic = gr;
                item.canvas = b.canvas;
                item.camera = cam;
                item.color = gr->color();
                item.color.a *= st.alpha;
                item.clipped = st.clipped;
                item.clip = st.clip;
                item.raycastable = gr->raycastTarget && st.blocks;
                item.interactable = st.interactable;
                item.sortingLayer = b.layer;
                item.sortingOrder = b.order;
                item.z = rt->position().z;
                out.items.push_back(item);
            }
        }
        applyMasks(g, st);
        for (size_t i = 0; i < g->children().size(); ++i) emitCanvas(g->children()[i].get(), st, b, cam, false);
    }

    void emitRenderer(const DrawList::Batch& b) {
        Renderer* r = b.renderer;
        Rect bounds;
        if (!r->localBounds(bounds)) return;
        const Affine2D& m = r->transform().worldMatrix();
        if (std::fabs(m.determinant()) < 1e-12f) return;
        DrawItem item;
        // Flipping swaps the ends before the corners are made. With x from 0 to 2 and flipX,
        // corner 0 lands at x = 2 and corner 3 at x = 0, which mirrors the picture within the same
        // bounds.
        float u0 = bounds.x, u1 = bounds.xMax(), v0 = bounds.y, v1 = bounds.yMax();
        item.kind = drawKindOf(r);
        if (item.kind == DrawKind::Sprite) {
            auto* sr = static_cast<SpriteRenderer*>(r);
            if (sr->flipX) std::swap(u0, u1);
            if (sr->flipY) std::swap(v0, v1);
        }
        item.corners[0] = m.apply({u0, v0});
        item.corners[1] = m.apply({u0, v1});
        item.corners[2] = m.apply({u1, v1});
        item.corners[3] = m.apply({u1, v0});
        item.component = r;
        item.renderer = r;
        item.camera = Camera::main();
        item.color = r->color();
        item.raycastable = false;
        item.interactable = b.interactable;
        item.sortingLayer = b.layer;
        item.sortingOrder = b.order;
        item.z = r->transform().position().z;
        out.items.push_back(item);
    }
};

}  // namespace

// Layout is done by the EventSystem service, which places canvases and then arranges layout
// groups; without that service this does nothing.
void updateLayout() {
    if (auto* es = Runtime::current().findService<EventSystem>()) es->updateLayout();
}

void collectDrawList(DrawList& out) {
    // Must come first, because culling and the stored corners use the world positions that layout
    // sets.
    updateLayout();
    out.items.clear();
    out.batches.clear();
    Collector col{out};
    Runtime::current().scenes().forEachRoot([&](GameObject* root) { col.discover(root, Inherited{}, false); });
    // The layer outranks the order: layer 0 with order 5 is still drawn below layer 1 with order
    // -3.
    std::sort(out.batches.begin(), out.batches.end(), [](const DrawList::Batch& a, const DrawList::Batch& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    // The loop holds references into out.batches, so the emit functions may append to out.items
    // but must not add batches.
    for (const DrawList::Batch& b : out.batches) {
        if (b.renderer) {
            col.emitRenderer(b);
            continue;
        }
        Inherited st{b.alpha, b.blocks, b.interactable, b.clipped, b.clip};
        col.emitCanvas(b.root, st, b, b.canvas->camera(), true);
    }
}

namespace {
// Whether an item takes a hit at this screen point; gives the world point it was hit at.
bool hitAt(const DrawItem& it, Vec2 screen, Vec3& world) {
    if (!it.graphic || !it.raycastable) return false;
    // Over a reserved edge the scene's cameras show nothing, so they take nothing there.
    if (it.camera && !it.camera->viewportContains(screen)) return false;
    // The point is projected at the item's own z, so items at different depths may be tested at
    // different world points. It is written even if a later test fails; callers use it only on
    // true.
    world = screenToWorld(screen, it.z, it.camera);
    if (it.clipped && !it.clip.contains(world.xy())) return false;
    return it.graphic->raycastHit(world.xy());
}
}  // namespace

// Clears the result first, so a miss leaves it empty. An item that is not interactable still takes
// the hit and hides what lies below it.
bool raycast(const DrawList& list, Vec2 screen, RaycastResult& out) {
    out = RaycastResult{};
    Vec3 w;
    // The test comes before the decrement, so the unsigned index is safe: three items visit 2, 1,
    // 0, and an empty list ends at once.
    for (size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& it = list.items[i];
        if (!hitAt(it, screen, w)) continue;
        out = RaycastResult{it.graphic->gameObject(), it.graphic, w, screen};
        return true;
    }
    return false;
}

void raycastAll(const DrawList& list, Vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    Vec3 w;
    for (size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& it = list.items[i];
        if (hitAt(it, screen, w)) out.push_back(RaycastResult{it.graphic->gameObject(), it.graphic, w, screen});
    }
}

}  // namespace engine::ui
