/*
 * Answers store requests from scripted lists held in plain members. Each request settles its
 * result at the time of the call, then hands the callback and a copy of that result to
 * FakeDelivery for a later frame. Later scripting therefore does not change an answer already on
 * its way.
 */
#include "Vantor/Services/Store/PlatformStoreFake.h"

#include "Vantor/Services/FakeDelivery.h"

namespace Vantor {

// Clears the flag passed along with each delayed answer. The queued callbacks hold only copies and
// refer to nothing in this object.
PlatformStoreFake::~PlatformStoreFake() { *alive_ = false; }

void PlatformStoreFake::AddProduct(Product product) {
    for (auto& held : products_) {
        if (held.id == product.id) {
            // Replaces in place, so the product keeps its position in the list.
            held = std::move(product);
            return;
        }
    }
    products_.push_back(std::move(product));
}

// Answers queue per product and are used first in, first out; the product need not have been
// added.
void PlatformStoreFake::QueueBuy(const std::string& productId, BuyAnswer answer) { buys_[productId].push_back(std::move(answer)); }

void PlatformStoreFake::AddRestore(const std::string& productId, Receipt receipt) {
    restores_.push_back({productId, std::move(receipt)});
}

void PlatformStoreFake::SetRestoreFails(bool fails) { restoreFails_ = fails; }
void PlatformStoreFake::SetLoadFails(bool fails) { loadFails_ = fails; }

void PlatformStoreFake::Load(std::function<void(bool, const std::vector<Product>&)> done) {
    if (!done) return;
    const bool ok = !loadFails_;
    const std::vector<Product> products = ok ? products_ : std::vector<Product>{};
    FakeDelivery::AfterFrames(alive_, 1, [done = std::move(done), ok, products] { done(ok, products); });
}

bool PlatformStoreFake::TryProduct(const std::string& productId, Product& product) const {
    for (const auto& held : products_) {
        if (held.id == productId) {
            product = held;
            return true;
        }
    }
    return false;
}

// The product list is not consulted, so an unknown or unavailable id is answered too. The count
// rises for every attempt, whatever its outcome.
void PlatformStoreFake::Buy(const std::string& productId, std::function<void(const BuyAnswer&)> done) {
    ++buyCounts_[productId];
    BuyAnswer answer;
    auto& queue = buys_[productId];
    if (!queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    } else {
        // The counter is shared by all products and moves only when no answer was queued: a queued
        // "t1", then two unqueued buys of different products, give "t1", "fake-1", "fake-2".
        answer = BuyAnswer::Completed("fake-" + std::to_string(++made_));
    }
    // Stored at once, so Transactions shows the purchase before the callback has run.
    if (answer.kind == BuyKind::Completed) transactions_[productId].push_back(answer.receipt.transactionId);
    // Raises 0 or a negative count to 1.
    const int32_t frames = answer.frames < 1 ? 1 : answer.frames;
    // Tested only after the bookkeeping, so a buy without a callback still uses up its queued
    // answer.
    if (!done) return;
    FakeDelivery::AfterFrames(alive_, frames, [done = std::move(done), answer] { done(answer); });
}

void PlatformStoreFake::Restore(std::function<void(bool, const std::vector<Restored>&)> done) {
    if (!done) return;
    const bool ok = !restoreFails_;
    // Holds only what AddRestore supplied; completed buys are not added.
    const std::vector<Restored> restored = ok ? restores_ : std::vector<Restored>{};
    FakeDelivery::AfterFrames(alive_, 1, [done = std::move(done), ok, restored] { done(ok, restored); });
}

std::vector<std::string> PlatformStoreFake::Transactions(const std::string& productId) const {
    auto it = transactions_.find(productId);
    return it == transactions_.end() ? std::vector<std::string>{} : it->second;
}

int32_t PlatformStoreFake::BuyCount(const std::string& productId) const {
    auto it = buyCounts_.find(productId);
    return it == buyCounts_.end() ? 0 : it->second;
}

}  // namespace Vantor
