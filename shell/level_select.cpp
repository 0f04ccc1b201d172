#include "shell/level_select.h"

#include <algorithm>
#include <tuple>

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progress/progress.h"
#include "shell/sceneloader.h"

namespace ge {

const Operations& Level_Select::operations() const {
    static const Operations table = operations_of({
        {"Open", op(&Level_Select::Open)},
        {"Continue", op(&Level_Select::Continue)},
        {"New_Game", op(&Level_Select::New_Game)},
    });
    return table;
}

void Level_Select::start() {
    std::vector<const BuildEntry*> levels;
    for (const BuildEntry& entry : engine().build_index())
        if (!entry.title.empty()) levels.push_back(&entry);
    const float count = static_cast<float>(levels.size());
    const float spacing = std::min(Card->size.x, 1920.0f / std::max(count, 1.0f));
    const Progress* progress = engine().services().progress;
    Scene& scene = object().scene();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const BuildEntry& level = *levels[i];
        std::string prefix = "Level_" + level.title;
        std::replace(prefix.begin(), prefix.end(), ' ', '_');
        const float x = 960.0f + (static_cast<float>(i) - (count - 1.0f) / 2.0f) * spacing;
        scene.instantiate(*Card, {x, Card->position().y}, "Level_Card", prefix).set_active(true);
        auto part = [&](const char* suffix) -> SceneObject& {
            return *scene.find(prefix + suffix);
        };
        const LevelRecord* record = progress ? progress->level(level.name) : nullptr;
        const SavedRun* run = progress ? progress->saved_run(level.name) : nullptr;
        part("_Caption").get<TextLabel>()->text = level.title;
        part("_Status").get<TextLabel>()->text =
            !record || !record->escaped ? "Not escaped yet"
            : record->best_time ? "Best time " + clock_text(static_cast<float>(*record->best_time))
                                : "Escaped";
        part("_Saved").get<TextLabel>()->text =
            run ? "Saved at " + clock_text(static_cast<float>(run->played)) : "";

        Binding click{.target = this, .operation = "Open"};
        click.argument.kind = Argument::Kind::number;
        click.argument.number = level.index;
        SceneObject& card = part("_Button");
        card.get<UiImage>()->sprite = sprite_by_name(engine(), level.card);
        card.get<Button>()->on_click.push_back(click);
        card.get<Button>()->interactable = run == nullptr;
        names_.push_back({&card, level.title});
        for (auto [suffix, operation, name] : {std::tuple{"_Continue", "Continue", "Continue "},
                                               {"_New_Game", "New_Game", "New game of "}}) {
            SceneObject& button = part(suffix);
            click.operation = operation;
            button.get<Button>()->on_click.push_back(click);
            button.set_active(run != nullptr);
            names_.push_back({&button, name + level.title});
        }
    }
}

void Level_Select::Open(int build_index) {
    Loader->NextScene(build_index);
}

void Level_Select::Continue(int build_index) {
    Progress* progress = engine().services().progress;
    if (const BuildEntry* level = engine().build_entry(build_index); level && progress)
        progress->request_resume(level->name);
}

void Level_Select::New_Game(int build_index) {
    const BuildEntry* level = engine().build_entry(build_index);
    const Progress* progress = engine().services().progress;
    if (!level || !progress || !progress->saved_run(level->name)) return Open(build_index);
    Confirm_Text->text = "Your saved run of " + level->title + " will be thrown away.";
    for (Binding& binding : Start_Over_Button->on_click)
        if (binding.target == this) binding.argument.number = build_index;
    Confirm_Window->set_active(true);
}

std::string Level_Select::player_name(const SceneObject& object) const {
    for (const Named& named : names_)
        if (named.object == &object) return named.name;
    return ShellNames::player_name(object);
}

}  // namespace ge
