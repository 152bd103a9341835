/*
 * Awaits the given routine to its end, then raises the shared flag.
 */
#include "tests/Runtime/Engine/Date/RemoteServiceFixture.h"

namespace Quorvik::Engine {

Vantor::Routine RemoteServiceFixture::Wrap(Vantor::Routine routine, std::shared_ptr<bool> done) {
    co_await std::move(routine);
    *done = true;
}

}  // namespace Quorvik::Engine
