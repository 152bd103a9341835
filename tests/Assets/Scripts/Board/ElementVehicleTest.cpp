#include <gtest/gtest.h>

#include <vector>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Vantor/Core/Lifecycle.h"
#include "tests/Assets/Scripts/GameScene.h"

using Value = ElementVehicle::VehicleValue;

TEST(ElementVehicleTest, SplineKnotsFollowThePathCells) {
    GameTests::GameScene scene;
    auto* object = Vantor::SceneObject::Create("car");
    auto* car = object->AddComponent<ElementVehicle>();
    struct Case {
        std::vector<Vantor::Vector2Int> points;
        int knots;
    };
    const Case cases[] = {{{}, 0}, {{{0, 0}}, 1}, {{{0, 0}, {0, -1}}, 3}, {{{0, 0}, {0, -1}, {0, -2}, {1, -2}}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knots);
        const auto spline = car->SplineRoad(c.points);
        EXPECT_EQ(spline->Count(), c.knots);
        EXPECT_EQ(spline->Length() > 0.0f, c.points.size() >= 2);
    }
    Vantor::Object::DestroyImmediate(object);
}

TEST(ElementVehicleTest, SpeedLawBoostAndRollback) {
    Vantor::Spline line;
    line.Add({{0, 0, 0}, {}, {}, Vantor::Quaternion::identity}, Vantor::Spline::TangentMode::AutoSmooth, 0.2f);
    line.Add({{0, 0, 100}, {}, {}, Vantor::Quaternion::identity}, Vantor::Spline::TangentMode::AutoSmooth, 0.2f);
    line.Prepare();
    auto spline = std::make_shared<Vantor::Spline>(line);
    Value plain = Value::New(3, 10, 4, spline, {}, {{0, 0}});
    Value boosted = plain;
    boosted.Boost = Quorvik::Engine::PercentValue(1.0f);
    plain.Update(1.0f);
    boosted.Update(1.0f);
    EXPECT_FLOAT_EQ(plain.currentSpeed, 3.0f);
    EXPECT_FLOAT_EQ(boosted.currentSpeed, 6.0f);  // acceleration doubled
    for (int i = 0; i < 10; ++i) {
        plain.Update(1.0f);
        boosted.Update(1.0f);
    }
    EXPECT_FLOAT_EQ(plain.currentSpeed, 10.0f);
    EXPECT_FLOAT_EQ(boosted.currentSpeed, 20.0f);  // top speed doubled
    EXPECT_GT(plain.Percent().value, 0.0f);

    const Value back = boosted.Rollback();
    EXPECT_FLOAT_EQ(back.acceleration, -3.0f);
    EXPECT_FLOAT_EQ(back.speed, 4.0f);
    EXPECT_FLOAT_EQ(back.rollback, 10.0f);
    EXPECT_FLOAT_EQ(back.currentSpeed, -4.0f);
    EXPECT_FLOAT_EQ(back.currentDistance, boosted.currentDistance);
    EXPECT_TRUE(back.Boost.IsZero());

    EXPECT_TRUE(Value::New(3, 10, 4, std::make_shared<Vantor::Spline>(), {}, {}).Percent().IsOne());
    EXPECT_TRUE(Value::New(3, 10, 4, nullptr, {}, {}).Percent().IsZero());
    EXPECT_FALSE(Value::New(3, 10, 4, std::make_shared<Vantor::Spline>(), {}, {}).Spline());
}

TEST(ElementVehicleTest, StallingSetupsDriveWithTheDefaults) {
    struct Case {
        ElementVehicle::Drive setup;
        float speed;
    };
    const Case cases[] = {{{2, 8, 6}, 8}, {{0, 8, 6}, 10}, {{2, -1, 6}, 10}, {{2, 8, 0}, 10}};
    for (const Case& c : cases) {
        const auto drive = ElementVehicle::SafeDrive(c.setup);
        EXPECT_FLOAT_EQ(drive.speed, c.speed);
        EXPECT_GT(drive.acceleration, 0.0f);
        EXPECT_GT(drive.rollback, 0.0f);
    }
}
