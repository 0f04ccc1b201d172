// The player's store from any bytes: it is read or refused with a message, a store that was read
// is written back as text that reads again to the same text, and each saved run it holds (up to
// a few seconds of frames after its checkpoint, so the target stays fast) is resumed in the game:
// its checkpoint read and restored into the scene, its journal replayed; the game either comes
// back or refuses it with a message.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/session.h"
#include "progress/progress.h"
#include "progress/store.h"

namespace {

// The input as the one stored text.
class InputStorage : public ge::StorageService {
  public:
    explicit InputStorage(std::string text) : text_(std::move(text)) {}
    std::string where() const override { return "fuzz"; }
    bool load(std::string& text, std::string&) override {
        text = text_;
        return true;
    }
    void save(std::string, Merge) override {}
    std::string set_aside() override { return "set aside"; }
    std::string flush() override { return {}; }

  private:
    std::string text_;
};

constexpr long kMostFramesResumed = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ge::Session game;
    static const bool indexed = [] {
        std::string error;
        return game.read_build_index(error);
    }();
    if (!indexed) __builtin_trap();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ge::StoreReading read;
    std::string error;
    if (!ge::read_store(bytes, read, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const std::string& refused : read.refused)
        if (refused.empty()) __builtin_trap();
    const ge::PlayerStore& store = read.store;
    const std::string written = ge::write_store(store);
    ge::StoreReading again;
    if (!ge::read_store(written, again, error) || !again.refused.empty()) __builtin_trap();
    if (ge::write_store(again.store) != written) __builtin_trap();
    // Merged with itself, a store is itself.
    if (ge::merge_stores(written, written, {}, false) != written) __builtin_trap();

    std::string message;
    game.open_progress(std::make_unique<InputStorage>(written), message);
    for (const auto& [scene, run] : store.runs) {
        if (run.frames > kMostFramesResumed) continue;
        if (!game.progress().resume(scene, error) && error.empty()) __builtin_trap();
    }
    return 0;
}
