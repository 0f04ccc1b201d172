#pragma once
// The keyboard focus for the page: what the screen offers, with players' names, as the page's
// hidden button list shows it; a button's activation as the keys that reach its object; and the
// lines for the page's live region.

#include <string>

namespace ge {
class Engine;
}

namespace ge::web {

// [{"name": "Ladder", "focused": false, "held": false}, ...] in focus order; unnamed stops left
// out.
std::string focus_list(const Engine& engine);
// The keys that bring the focus to that stop of focus_list, then Enter: false when the list has
// no such stop. A list that changed since the page drew it is searched for the name instead.
bool activate(Engine& engine, int stop, const std::string& name);
// The lines said since the last call, as a JSON array ("" for none).
std::string take_lines(Engine& engine);

}  // namespace ge::web
