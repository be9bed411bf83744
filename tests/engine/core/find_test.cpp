/*
 * Builds a small tree with an inactive tagged child and an active persistent object, then looks
 * them up by tag, name, path and component type. Each lookup skips inactive objects unless its
 * last argument is true.
 */
#include "engine/core/Find.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

using namespace engine;

namespace {

struct Tagged : Component {};

TEST(FindTest, TagsNamesAndTypesSeeInactiveObjectsOnlyWhenAsked) {
    testing_support::TestRuntime t{"find"};
    GameObject* canvas = GameObject::create("Canvas");
    GameObject* hand = GameObject::create("Hand", canvas);
    hand->setTag("TayChi");
    hand->addComponent<Tagged>();
    hand->setActive(false);
    GameObject* keeper = GameObject::create("Keeper");
    t.runtime.scenes().dontDestroyOnLoad(keeper);
    keeper->addComponent<Tagged>();

    EXPECT_EQ(findWithTag("TayChi"), nullptr);
    EXPECT_EQ(findWithTag("TayChi", true), hand);
    EXPECT_EQ(findObject("Canvas/Hand", true), hand);
    EXPECT_EQ(findObject("Canvas/Hand"), nullptr);
    // A bare name finds a nested object too; the path form above spells out the parent.
    EXPECT_EQ(findObject("Hand", true), hand);
    EXPECT_EQ(findObjectOfType<Tagged>(), keeper->getComponent<Tagged>()) << "persistent scene searched too";
    // Both objects match once inactive ones count, so the result depends on the search order: the
    // active scene's inactive hand comes before the persistent keeper.
    EXPECT_EQ(findObjectOfType<Tagged>(true), hand->getComponent<Tagged>()) << "active scene first";
    EXPECT_EQ(findObjectsOfType<Tagged>(true).size(), 2u);
}

}  // namespace
