/*
 * Hands out one process-wide transport under a mutex: the one given to Set, else a curl one built
 * on first use.
 */
#include "Vantor/Web/WebTransport.h"

#include <mutex>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Web/CurlWebTransport.h"

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::shared_ptr<WebTransport> current;
    // Kept apart from current, so Set with null returns to the same instance.
    std::shared_ptr<WebTransport> curl;
};

State& Shared() {
    // The main-thread queue must outlive the transports, whose workers post into it.
    MainThread::Pending();
    static State state;
    return state;
}

}  // namespace

void WebTransport::Set(std::shared_ptr<WebTransport> transport) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.current = std::move(transport);
}

// Shared ownership keeps a replaced transport alive while a caller still holds it.
std::shared_ptr<WebTransport> WebTransport::Current() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    if (s.current) return s.current;
    if (!s.curl) s.curl = std::make_shared<CurlWebTransport>();
    return s.curl;
}

}  // namespace Vantor
