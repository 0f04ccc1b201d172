#pragma once
// The player's store in the page's own storage (IndexedDB, frontends/web/page/js/store.js): the
// page hands over what it read before the game starts, and takes each save after the frame that
// made it, writing it in one transaction.

#include <optional>
#include <string>
#include <utility>

#include "platform/services.h"

namespace ge::web {

class PageStorage : public StorageService {
  public:
    explicit PageStorage(std::string stored) : stored_(std::move(stored)) {}

    std::string where() const override { return "the page's storage (progress)"; }
    bool load(std::string& text, std::string&) override {
        text = stored_;
        return true;
    }
    void save(std::string text) override { waiting_ = std::move(text); }
    std::string set_aside() override {
        set_aside_ = true;
        return "it is kept as progress.bad in the page's storage";
    }
    std::string flush() override { return {}; }  // the page takes what waits after each frame

    // The newest text not yet taken by the page ("" when none).
    std::string take() {
        std::string text = waiting_.value_or("");
        waiting_.reset();
        return text;
    }
    // Whether the page must set the stored text aside (once).
    bool take_set_aside() { return std::exchange(set_aside_, false); }

  private:
    std::string stored_;
    std::optional<std::string> waiting_;
    bool set_aside_ = false;
};

}  // namespace ge::web
