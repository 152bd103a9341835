#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Store/IStoreItemCatalog.h"

namespace Quorvik::Engine {

// What the game sells, in the order it was handed over; one product may be listed by several
// items. Made by Load only.
class StoreCatalog {
public:
    using Item = std::shared_ptr<IStoreItemCatalog>;

    virtual ~StoreCatalog() = default;

    template <typename T, typename... Collections>
    static std::shared_ptr<StoreCatalog> Load(const Collections&... collections) {
        std::shared_ptr<StoreCatalog> catalog(new StoreCatalog());
        (catalog->UpdateAll<T>(collections), ...);
        return catalog;
    }

    const std::vector<Item>& Items() const { return storeCatalogItems; }
    bool TryItem(const std::string& identifier, Item& item) const;
    // "<id:Type>" per item, each line ended by a line break.
    std::string Description() const;

protected:
    StoreCatalog() = default;
    // Items without a product identifier (none, empty or white space) are left out.
    void Update(const Item& item);

    std::vector<Item> storeCatalogItems;

private:
    template <typename T, typename Collection>
    void UpdateAll(const Collection& collection) {
        for (const auto& item : collection) Update(std::static_pointer_cast<IStoreItemCatalog>(std::shared_ptr<T>(item)));
    }
};

}  // namespace Quorvik::Engine
