// The content folder's own files from any bytes: the settings file, the build-index list and
// the sound list each read it, and each ends in values or a clear problem.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_game.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "shell/shell_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path root = ge::fuzz::scratch() / "content";
    fs::create_directories(root / "sounds");
    fs::create_directories(root / "scenes");

    ge::fuzz::write_file(root / "settings.json", bytes);
    ge::DebugLog log;
    const ge::ShellSettings settings((root / "settings.json").string(), log);
    (void)settings.link("links.home");
    (void)settings.text("ads.rewarded_unit_id");
    (void)settings.flag("ad_service.banner.fills", true);
    (void)settings.whole("ad_service.banner.load_frames", 1);
    (void)settings.number("ad_service.reward.amount", 10);

    ge::fuzz::write_file(root / "scenes" / "build_index.json", bytes);
    ge::LoadReport report;
    (void)ge::read_build_index(root / "scenes" / "build_index.json", report);

    ge::fuzz::write_file(root / "sounds" / "sounds.json", bytes);
    const ge::ContentLibrary content(root);
    (void)content.has_sound("click");
    return 0;
}
