#include "Runtime/Engine/Store/StoreCatalog.h"

#include <algorithm>
#include <cctype>

#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"

namespace Quorvik::Engine {

namespace {
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void StoreCatalog::Update(const Item& item) {
    if (!item || Blank(item->ProductIdentifier())) return;
    storeCatalogItems.push_back(item);
}

bool StoreCatalog::TryItem(const std::string& identifier, Item& item) const {
    for (const auto& each : storeCatalogItems) {
        if (each->ProductIdentifier() == identifier) {
            item = each;
            return true;
        }
    }
    item = nullptr;
    return false;
}

std::string StoreCatalog::Description() const {
    auto builder = PoolStackBuilder::Stack();
    builder->clear();
    for (const auto& item : storeCatalogItems)
        builder.Unit() += "<" + item->ProductIdentifier() + ":" + EnumUtils::Name(item->ProductType()) + ">\n";
    return builder.Unit();
}

}  // namespace Quorvik::Engine
