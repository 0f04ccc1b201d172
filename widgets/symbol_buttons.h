#pragma once
// A symbol dial: each click shows the next of the five rune symbols on a scene sprite.

#include <array>

#include "platform/fields.h"
#include "platform/scene_sprite.h"
#include "platform/ui.h"

namespace ge {

class Symbol_Buttons : public Component {
  public:
    static constexpr std::string_view kTypeName = "Symbol_Buttons";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    // The symbols in cycle order; start-up replaces them with "sym_b1".."sym_b5".
    Setting<const Sprite*> symbol_1{this, "symbol_1"};
    Setting<const Sprite*> symbol_2{this, "symbol_2"};
    Setting<const Sprite*> symbol_3{this, "symbol_3"};
    Setting<const Sprite*> symbol_4{this, "symbol_4"};
    Setting<const Sprite*> symbol_5{this, "symbol_5"};
    Field<Button> SYMBOL_BUTTON{this, "SYMBOL_BUTTON", optional_field};  // wired, never read
    Field<SceneSprite> rend{this, "rend"};

    void Symbol_Change();

  private:
    std::array<Setting<const Sprite*>*, 5> symbols() {
        return {&symbol_1, &symbol_2, &symbol_3, &symbol_4, &symbol_5};
    }
};

}  // namespace ge
