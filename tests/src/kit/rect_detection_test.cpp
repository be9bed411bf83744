#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/kit/RectDetection.h"
#include "support/TestRuntime.h"

using namespace engine;
using JRB::ActionLib::RectDetection;

namespace {

TEST(RectDetection, EdgesAndNearestPoint) {
    testing_support::TestRuntime t{"rect-detection"};
    GameObject* box = GameObject::createUI("box");
    box->rectTransform()->setSize({200, 100});
    box->rectTransform()->setPivot({0, 1});  // the pivot does not move the hit rectangle
    box->transform().setPosition({1, 2, 5});
    RectDetection r(*box->rectTransform(), 0.01f);  // 100 canvas units per world unit
    EXPECT_NEAR(r.rect.x, 0.0f, 1e-5f);
    EXPECT_NEAR(r.rect.y, 1.5f, 1e-5f);
    EXPECT_NEAR(r.rect.width, 2.0f, 1e-5f);
    EXPECT_NEAR(r.rect.height, 1.0f, 1e-5f);

    struct Case {
        Vec3 p;
        bool in;
        Vec3 near;
    };
    const Case cases[] = {
        {{0, 1.5f, 9}, true, {0, 1.5f, 9}},   // bottom-left corner is in; z is ignored
        {{1, 2, 0}, true, {1, 2, 0}},         // inside: the point itself
        {{2, 2, 0}, false, {2, 2, 0}},        // right edge is out, but is the nearest point
        {{1, 2.5f, 0}, false, {1, 2.5f, 0}},  // top edge is out
        {{-3, 7, 4}, false, {0, 2.5f, 4}},    // clamped to the top-left corner, z kept
        {{5, -1, 0}, false, {2, 1.5f, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.CheckIn(c.p), c.in) << c.p.x << "," << c.p.y;
        Vec3 n = r.NearPos(c.p);
        EXPECT_NEAR(n.x, c.near.x, 1e-5f);
        EXPECT_NEAR(n.y, c.near.y, 1e-5f);
        EXPECT_NEAR(n.z, c.near.z, 1e-5f);
    }

    box->transform().setPosition({10, 10, 0});
    EXPECT_FALSE(r.CheckIn(box->transform()));
    r.ChangeRect(*box->rectTransform());
    EXPECT_TRUE(r.CheckIn(box->transform()));
}

}  // namespace
