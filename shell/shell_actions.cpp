/*
 * Carries out button requests and returns nothing to the caller, so a failure shows only in the
 * debug log.
 */
#include "shell/shell_actions.h"

#include "platform/engine.h"
#include "shell/shell_settings.h"

namespace ge {

void load_at_once(Engine& engine, int build_index) {
    LoadReport report;
    if (!engine.load_scene(build_index, report))
        engine.log().write("Scene load failed: " + report.text());
}

void open_setting_link(Engine& engine, const char* key) {
    // The temporary settings object is gone before open_link runs; `url` holds its own copy of the
    // text.
    if (auto url = ShellSettings(engine).link(key)) engine.services().links->open_link(*url);
}

}  // namespace ge
