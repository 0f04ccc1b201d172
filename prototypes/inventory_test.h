#pragma once
// The four-slot inventory prototype: tap an item to take it, drag it from its slot onto its
// placeholder. A placed item leaves its slot empty; the bar does not close up.

#include "levels/framework/inventory_bar.h"

namespace ge {

class inventory_test : public InventoryBar {
  public:
    static constexpr std::string_view kTypeName = "inventory_test";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    inventory_test();
};

}  // namespace ge
