/*
 * Takes the pending progress notice once at start and hides its label when there is none or no
 * progress service.
 */
#include "shell/progress_notice.h"

#include "platform/engine.h"
#include "progress/progress.h"

namespace ge {

void Progress_Notice::start() {
    Progress* progress = engine().services().progress;
    const std::string line = progress ? progress->take_notice() : std::string();
    Notice_Text->text = line;
    Notice_Text->object().set_active(!line.empty());
}

}  // namespace ge
