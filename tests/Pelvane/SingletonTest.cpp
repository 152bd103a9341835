/*
 * Checks that a Pelvane singleton's instance pointer follows the most recently added component,
 * that adding a second one logs exactly one error, and that resetting the player clears the
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pelvane/Core/Singleton.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"

namespace {

struct Keeper : Pelvane::Singleton<Keeper> {};

TEST(SingletonTest, TheNewestInstanceWinsAndASecondOneIsReported) {
    Vantor::Player::Reset();
    std::vector<std::string> errors;
    const auto id = Vantor::Debug::AddThreaded([&errors](const std::string& text, const std::string&, Vantor::LogType type) {
        if (type == Vantor::LogType::Error) errors.push_back(text);
    });
    Vantor::Type::Register<Keeper>("Keeper", "Keeper");
    auto* first = Vantor::SceneObject::Create("first")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_TRUE(errors.empty());
    auto* second = Vantor::SceneObject::Create("second")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), second);
    // The listener holds a reference to the local errors vector, so it is removed before that
    // vector goes away.
    Vantor::Debug::RemoveThreaded(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"Singleton 'Keeper' trying initialise twice!"}));
    Vantor::Player::Reset();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
