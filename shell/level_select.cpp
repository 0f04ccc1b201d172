#include "shell/level_select.h"

#include <algorithm>

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progress/progress.h"
#include "shell/sceneloader.h"

namespace ge {

namespace {

void bind_click(Button& button, Component& to, const char* operation, int build_index) {
    Argument argument;
    argument.kind = Argument::Kind::number;
    argument.number = build_index;
    button.on_click = {{.target = &to, .operation = operation, .argument = argument}};
}

}  // namespace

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
    const float spacing = std::min<float>(Card_Spacing, 1920.0f / std::max(count, 1.0f));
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
        auto text = [&](const char* suffix, std::string line) {
            part(suffix).get<TextLabel>()->text = std::move(line);
        };
        const LevelRecord* record = progress ? progress->level(level.name) : nullptr;
        const SavedRun* run = progress ? progress->saved_run(level.name) : nullptr;
        text("_Caption", level.title);
        text("_Status", !record || !record->escaped ? "Not escaped yet"
                        : record->best_time
                            ? "Best time " + clock_text(static_cast<float>(*record->best_time))
                            : "Escaped");
        text("_Saved", run ? "Saved at " + clock_text(static_cast<float>(run->played)) : "");

        SceneObject& card = part("_Button");
        card.get<UiImage>()->sprite = sprite_by_name(engine(), level.card);
        bind_click(*card.get<Button>(), *this, "Open", level.index);
        card.get<Button>()->interactable = run == nullptr;
        Made made{level, &card, &part("_Continue"), &part("_New_Game")};
        for (auto [button, operation] :
             {std::pair{&part("_Continue"), "Continue"}, {&part("_New_Game"), "New_Game"}}) {
            bind_click(*button->get<Button>(), *this, operation, level.index);
            button->set_active(run != nullptr);
        }
        cards_.push_back(made);
    }
}

const BuildEntry* Level_Select::level_of(int build_index) const {
    for (const Made& card : cards_)
        if (card.level.index == build_index) return &card.level;
    return nullptr;
}

void Level_Select::Open(int build_index) {
    Loader->NextScene(build_index);
}

void Level_Select::Continue(int build_index) {
    Progress* progress = engine().services().progress;
    if (const BuildEntry* level = level_of(build_index); level && progress)
        progress->request_resume(level->name);
}

void Level_Select::New_Game(int build_index) {
    const BuildEntry* level = level_of(build_index);
    const Progress* progress = engine().services().progress;
    if (!level || !progress || !progress->saved_run(level->name)) return Open(build_index);
    Confirm_Text->text = "Your saved run of " + level->title + " will be thrown away.";
    bind_click(*Start_Over_Button, *this, "Open", build_index);
    Confirm_Window->set_active(true);
}

std::string Level_Select::player_name(const SceneObject& object) const {
    for (const Made& card : cards_) {
        if (&object == card.button) return card.level.title;
        if (&object == card.continue_button) return "Continue " + card.level.title;
        if (&object == card.new_game_button) return "New game of " + card.level.title;
    }
    return ShellNames::player_name(object);
}

}  // namespace ge
