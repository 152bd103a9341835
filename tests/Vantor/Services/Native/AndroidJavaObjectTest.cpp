/*
 * Checks the wrapper that imitates Java objects: a class name is registered with a factory, the
 * wrapper makes an instance through it and forwards method calls by name. Exceptions from the
 * factory or from a method are turned into an error text instead of reaching the caller. The
 * wrapper also keeps a count of live objects and releases its instance once.
 */
#include "Vantor/Services/Native/AndroidJavaObject.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

class Counter : public JavaInstance {
public:
    explicit Counter(int64_t start, int* released) : value(start), released(released) {}
    // Shows the three outcomes a method can have: a value, a thrown exception, and a failed result
    // returned for an unknown name or wrong arguments.
    JavaResult Call(const std::string& method, const std::vector<JavaArg>& args) override {
        if (method == "add" && args.size() == 1 && std::holds_alternative<int64_t>(args[0])) {
            value += std::get<int64_t>(args[0]);
            return JavaResult::Integer(value);
        }
        if (method == "boom") throw std::runtime_error("java.lang.RuntimeException: boom");
        return JavaResult::Fail("java.lang.NoSuchMethodError: " + method);
    }
    // Counts through a pointer to the test's own variable, so the count can still be read once the
    // instance is gone.
    void Release() override { ++*released; }

private:
    int64_t value;
    int* released;
};

TEST(AndroidJavaObjectTest, ObjectsAreMadeByClassCalledByMethodAndReleasedOnce) {
    int released = 0;
    AndroidJavaObject::RegisterClass("test.Counter", [&released](const std::vector<JavaArg>& args) -> std::shared_ptr<JavaInstance> {
        if (args.size() != 1 || !std::holds_alternative<int64_t>(args[0])) throw std::invalid_argument("java.lang.NoSuchMethodError: <init>");
        return std::make_shared<Counter>(std::get<int64_t>(args[0]), &released);
    });
    const int32_t before = AndroidJavaObject::Live();
    {
        AndroidJavaObject counter("test.Counter", {int64_t{5}});
        ASSERT_TRUE(counter.Valid());
        EXPECT_EQ(AndroidJavaObject::Live(), before + 1);
        // The counter starts at 5, so adding 2 gives 7.
        EXPECT_EQ(counter.Call("add", {int64_t{2}}).integer, 7);
        const JavaResult thrown = counter.Call("boom");
        EXPECT_FALSE(thrown.ok);
        EXPECT_EQ(thrown.error, "java.lang.RuntimeException: boom");
        counter.Dispose();
        // A second Dispose does nothing, and neither does the end of the scope, so the release
        // count stays at 1.
        counter.Dispose();
        EXPECT_EQ(released, 1);
        EXPECT_FALSE(counter.Call("add", {int64_t{1}}).ok);
    }
    EXPECT_EQ(released, 1);
    EXPECT_EQ(AndroidJavaObject::Live(), before);

    // A constructor that raises, or an unknown class, gives an object that is not valid.
    AndroidJavaObject wrong("test.Counter", {std::optional<std::string>("five")});
    EXPECT_FALSE(wrong.Valid());
    EXPECT_EQ(wrong.Error(), "java.lang.NoSuchMethodError: <init>");
    AndroidJavaObject::UnregisterClass("test.Counter");
    AndroidJavaObject missing("test.Counter", {int64_t{1}});
    EXPECT_FALSE(missing.Valid());
    EXPECT_EQ(missing.Error(), "java.lang.ClassNotFoundException: test.Counter");
    // A call on an object that was never made repeats the error from its construction.
    EXPECT_EQ(missing.Call("add", {int64_t{1}}).error, "java.lang.ClassNotFoundException: test.Counter");
    {
        AndroidJavaObject destroyed("test.Other", std::vector<JavaArg>{});
    }
    EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace Vantor
