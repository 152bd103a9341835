#pragma once

#include <gtest/gtest.h>

#include "Vantor/Frame/Loop/Player.h"

// Every test starts and ends with a clean engine.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override { Vantor::Player::Reset(); }
    void TearDown() override { Vantor::Player::Reset(); }
};
