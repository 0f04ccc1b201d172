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
    void save(std::string text, Merge merge) override {
        waiting_ = std::move(text);
        merge_ = merge_both(std::move(merge_), std::move(merge));
    }
    std::string set_aside() override {
        set_aside_ = true;
        return "it is kept as progress.bad (or progress.bad-2, -3... where taken) in the page's "
               "storage";
    }
    std::string flush() override { return {}; }  // the page takes what waits after each frame

    bool waiting() const { return waiting_.has_value(); }
    // The newest text not yet taken by the page ("" when none), as the game saved it.
    std::string take() {
        std::string text = waiting_.value_or("");
        waiting_.reset();
        merge_ = {};
        return text;
    }
    // The same, merged with `theirs`, which another tab wrote since this page last wrote: the
    // merges of every save since the page last took one are made.
    std::string take_merged(const std::string& theirs) {
        Merge merge = std::exchange(merge_, {});
        std::string text = take();
        return merge && !text.empty() ? merge(text, theirs) : text;
    }
    bool setting_aside() const { return set_aside_; }
    // Whether the page must set the stored text aside (once).
    bool take_set_aside() { return std::exchange(set_aside_, false); }

  private:
    std::string stored_;
    std::optional<std::string> waiting_;
    Merge merge_;  // of every save since the page last took one
    bool set_aside_ = false;
};

}  // namespace ge::web
