/*
 * Checks that a binding creates its object at the first Resolve and hands the same one out
 * afterwards.
 */
#include <gtest/gtest.h>

#include "Vantor/Services/Injection/DiContainer.h"

namespace {

struct Contract {
    virtual ~Contract() = default;
};
struct Impl : Contract {
    Impl() { ++made; }
    // Counts constructions for the whole process and is never reset, so another test making an
    // Impl would upset the exact counts.
    static inline int made = 0;
};

}  // namespace

TEST(DiContainerTest, ResolvesOneSharedInstanceCreatedOnFirstUse) {
    Vantor::DiContainer container;
    EXPECT_FALSE(container.Resolve<Contract>());
    container.BindSingle<Contract, Impl>();
    EXPECT_TRUE(container.HasBinding<Contract>());
    EXPECT_EQ(Impl::made, 0);
    auto first = container.Resolve<Contract>();
    EXPECT_NE(dynamic_cast<Impl*>(first.get()), nullptr);
    EXPECT_EQ(container.Resolve<Contract>(), first);
    EXPECT_EQ(Impl::made, 1);
}
