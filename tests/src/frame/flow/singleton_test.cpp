/*
 * Drives the singleton lookup with a small component that registers itself when created and
 * withdraws when destroyed. One case goes through a miss, an inactive instance, a refused second
 * instance and the state after both are gone.
 */
#include "src/frame/flow/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/TestRuntime.h"

using namespace engine;

namespace {

class Manager : public Component {
public:
    void onCreate() override { Game::Singleton<Manager>::Register(this); }
    void onDestroy() override { Game::Singleton<Manager>::Forget(this); }
};

struct SingletonTest : ::testing::Test {
    testing_support::TestRuntime t{"singleton"};
};

TEST_F(SingletonTest, RegisteredFoundOrNoneAndASecondOneGoes) {
    EXPECT_EQ(Game::Singleton<Manager>::Instance(), nullptr);
    EXPECT_EQ(Game::Singleton<Manager>::Instance(), nullptr) << "a remembered miss";

    // Authored inactive: never created, so never registered, yet found.
    GameObject* hidden = GameObject::create("hidden");
    hidden->setActive(false);
    auto* found = hidden->addComponent<Manager>();
    EXPECT_EQ(Game::Singleton<Manager>::Instance(), found) << "a component added after a miss is found";

    GameObject* second = GameObject::create("second");
    second->addComponent<Manager>();
    EXPECT_TRUE(second->destroyRequested()) << "a second instance destroys its own object";

    GameObject::destroy(hidden);
    t.frames(1);
    // One frame clears both objects, the hidden one destroyed here and the second by its own
    // request. Null shows that the lookup keeps no pointer to either.
    EXPECT_EQ(Game::Singleton<Manager>::Instance(), nullptr);
}

}  // namespace
