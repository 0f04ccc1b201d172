/*
 * Lists the named focus stops as JSON. Activating one sends the engine the key presses a player
 * would make, Tab to reach it and then Enter. Both work from the same filtered list, so a stop's
 * number in the JSON is also its index on activation while the list is unchanged.
 */
#include "frontends/web/core/focus_export.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine.h"

namespace ge::web {

namespace {

std::vector<FocusItem> named_items(const Engine& engine) {
    std::vector<FocusItem> named;
    for (FocusItem& item : engine.focus_items())
        if (!item.name.empty()) named.push_back(std::move(item));
    return named;
}

}  // namespace

std::string focus_list(const Engine& engine) {
    nlohmann::json list = nlohmann::json::array();
    for (const FocusItem& item : named_items(engine))
        list.push_back({{"name", item.name}, {"focused", item.focused}, {"held", item.held}});
    return list.dump();
}

bool activate(Engine& engine, int stop, const std::string& name) {
    const std::vector<FocusItem> items = named_items(engine);
    const FocusItem* chosen = nullptr;
    // Index and name must agree, which tells two stops of the same name apart; otherwise the first
    // with that name is taken.
    if (stop >= 0 && stop < static_cast<int>(items.size()) &&
        items[static_cast<std::size_t>(stop)].name == name)
        chosen = &items[static_cast<std::size_t>(stop)];
    for (std::size_t i = 0; i < items.size() && !chosen; ++i)
        if (items[i].name == name) chosen = &items[i];
    if (!chosen) return false;
    SceneObject* target = chosen->object;
    // Tab goes round every stop, named or not; one round is enough.
    const std::size_t round = engine.focus_items().size() + 1;
    for (std::size_t i = 0; i < round && engine.focused() != target; ++i) engine.key_down("tab");
    // Without this check Enter would go to whatever holds the focus instead.
    if (engine.focused() != target) return false;
    engine.key_down("return");
    return true;
}

std::string take_lines(Engine& engine) {
    const std::vector<std::string> lines = engine.take_announcements();
    return lines.empty() ? std::string() : nlohmann::json(lines).dump();
}

}  // namespace ge::web
