#pragma once
// Headless screenshots: the engine's current draw list rendered to a PNG of the full
// 1920 x 1080 canvas by SDL's software renderer. Needs no display and no video driver.

#include <filesystem>
#include <string>

namespace ge {

class Engine;

// False with a reason in `error` when the picture cannot be made or written.
bool write_screenshot(Engine& engine, const std::filesystem::path& file, std::string& error);

}  // namespace ge
