/*
 * Checks object placement through parents, sibling order, the layout of UI rectangles, and
 * references to destroyed objects. Placement is read back right after it is set, with no frame in
 * between, so world positions and stretched sizes must be up to date on every read. Only the
 * destruction test advances the runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

// Rotation and scaling leave small float errors, so positions are compared within this margin.
constexpr float kEps = 1e-4f;

void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
    EXPECT_NEAR(a.z, b.z, kEps) << what;
}

class TransformTest : public ::testing::Test {
protected:
    testing_support::TestRuntime t{"transform"};
};

TEST_F(TransformTest, ReparentKeepsWorldPlacement) {
    GameObject* a = GameObject::create("a");
    a->transform().setPosition({2, 1, 0});
    a->transform().setLocalEulerAngles({0, 0, 90});
    a->transform().setLocalScale({2, 2, 1});
    GameObject* b = GameObject::create("b");
    b->transform().setPosition({-3, 4, -1});
    b->transform().setLocalScale({-1, 1, 1});  // mirrored
    GameObject* c = GameObject::create("c", a);
    c->transform().setLocalPosition({1, 0, 0});
    c->transform().setLocalEulerAngles({0, 0, 10});
    Vec3 worldBefore = c->transform().position();
    Vec3 lossyBefore = c->transform().lossyScale();
    // Local (1, 0, 0) doubles to (2, 0, 0), the 90 degree turn makes it (0, 2, 0), and the
    // parent's (2, 1, 0) brings it to (2, 3, 0).
    expectNear(worldBefore, {2, 3, 0}, "child of rotated, scaled parent");

    c->setParent(b);
    expectNear(c->transform().position(), worldBefore, "world position kept");
    Vec3 lossy = c->transform().lossyScale();
    // Only the sizes are compared, since the mirrored parent may change the sign of a scale.
    EXPECT_NEAR(std::fabs(lossy.x), std::fabs(lossyBefore.x), kEps);
    EXPECT_NEAR(std::fabs(lossy.y), std::fabs(lossyBefore.y), kEps);

    c->setParent(nullptr);
    expectNear(c->transform().position(), worldBefore, "back at the root");
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject* p = GameObject::create("p");
    GameObject* x = GameObject::create("x", p);
    GameObject* y = GameObject::create("y", p);
    GameObject* z = GameObject::create("z", p);
    // The order goes from x, y, z to z, x, y, and moving x last gives z, y, x. That leaves y at
    // index 1 without having been moved itself.
    z->setAsFirstSibling();
    EXPECT_EQ(p->child(0), z);
    x->setAsLastSibling();
    EXPECT_EQ(p->child(2), x);
    EXPECT_EQ(y->siblingIndex(), 1);
    EXPECT_EQ(p->findPath("y"), y);
    EXPECT_EQ(y->path(), "p/y");
}

TEST_F(TransformTest, RectTransformAnchorsAndPivot) {
    GameObject* canvas = GameObject::createUI("canvas");
    canvas->rectTransform()->setSizeDelta({1920, 1080});
    GameObject* panel = GameObject::createUI("panel", canvas);
    RectTransform* rt = panel->rectTransform();
    rt->setAnchors({1, 1}, {1, 1});  // top-right corner
    rt->setPivot({1, 1});
    rt->setSizeDelta({200, 100});
    rt->setAnchoredPosition({-10, -20});
    // Canvas rect is centred on its pivot: x in [-960, 960], y in [-540, 540].
    Vec2 corners[4];
    // The anchor is the canvas corner (960, 540), and the offset puts the panel's pivot, its own
    // top-right corner, at (950, 520). Taking off the 200 by 100 size gives the bottom-left corner
    // (750, 420). Index 0 is bottom-left and index 2 is top-right.
    rt->worldCorners(corners);
    EXPECT_NEAR(corners[2].x, 950, kEps);
    EXPECT_NEAR(corners[2].y, 520, kEps);
    EXPECT_NEAR(corners[0].x, 750, kEps);
    EXPECT_NEAR(corners[0].y, 420, kEps);
    EXPECT_TRUE(rt->containsWorldPoint({800, 500}));
    EXPECT_FALSE(rt->containsWorldPoint({700, 500}));

    GameObject* fill = GameObject::createUI("fill", panel);
    fill->rectTransform()->setAnchors({0, 0}, {1, 1});
    // With anchors on opposite corners of the parent, the size delta is added to the parent's
    // size, so zero means an exact fit. The panel's later change to 400 wide must reach the child
    // with no call on it.
    fill->rectTransform()->setSizeDelta({0, 0});
    EXPECT_EQ(fill->rectTransform()->rect().size(), Vec2(200, 100)) << "stretches with its parent";
    rt->setSizeDelta({400, 100});
    EXPECT_EQ(fill->rectTransform()->rect().size(), Vec2(400, 100));
}

TEST_F(TransformTest, RefsReadNullOnceDestroyed) {
    GameObject* g = GameObject::create("g");
    GameObject* child = GameObject::create("child", g);
    Ref<GameObject> rg(g), rc(child);
    Ref<Transform> rt(&child->transform());
    GameObject::destroy(g);
    // destroy() is given a frame to take effect before the references are read.
    t.frames(1);
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rc) << "descendants go with their parent";
    EXPECT_FALSE(rt) << "a transform dies with its object";
    EXPECT_EQ(rg.get(), nullptr);
}

}  // namespace
