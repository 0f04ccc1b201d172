/*
 * Builds one card per titled level by copying a hidden template, then handles the taps on those
 * cards. start() renames each copy after its level, writes the level's build index into the button
 * bindings and fills in the progress texts. Later taps arrive through the operations table
 * carrying that index: Open passes it to the scene loader, Continue asks the progress service for
 * the saved run, and New_Game either opens at once or raises the confirm window first. The names
 * made by card_of are the link between start() and player_name, so both must build them the same
 * way.
 */
#include "shell/level_select.h"

#include <algorithm>

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progress/progress.h"
#include "shell/sceneloader.h"

namespace ge {

namespace {

constexpr std::string_view kCard = "Level_Card";  // the start of every name in the card

// "Level_Castle_Tower": the start of every name in the level's card.
std::string card_of(const BuildEntry& level) {
    // Titles must stay distinct once spaces become underscores, because start() looks a card's
    // parts up by name in the whole scene.
    std::string name = "Level_" + level.title;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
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
    Progress* progress = engine().services().progress;
    Notice_Text->text = progress ? progress->take_notice() : std::string();
    Notice_Text->object().set_active(!Notice_Text->text.empty());

    std::vector<const BuildEntry*> levels;
    for (const BuildEntry& entry : engine().build_index())
        if (!entry.title.empty()) levels.push_back(&entry);
    const float count = static_cast<float>(levels.size());
    // The division caps the row at 1920 units: a 400-wide card keeps its 400 spacing with four
    // levels, but six levels give 320 and the cards overlap. The inner max avoids dividing by zero
    // when no entry has a title.
    const float spacing = std::min(Card->size.x, 1920.0f / std::max(count, 1.0f));
    Scene& scene = object().scene();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const BuildEntry& level = *levels[i];
        const std::string prefix = card_of(level);
        // Centres the row on 960: three levels 400 apart land at 560, 960 and 1360.
        const float x = 960.0f + (static_cast<float>(i) - (count - 1.0f) / 2.0f) * spacing;
        SceneObject& copy = scene.instantiate(*Card, {x, Card->position().y});
        copy.set_active(true);
        copy.set_sibling_index(Card->sibling_index() + 1 + i);  // the cards in the index's order
        // Only the copy and its descendants are touched, so the template keeps its "Level_Card"
        // names for the next round. The renaming has to come before part(), which finds objects by
        // their new names.
        for (SceneObject* o : scene.all_objects()) {
            if (o != &copy && !o->is_descendant_of(copy)) continue;
            if (o->name().starts_with(kCard)) o->rename(prefix + o->name().substr(kCard.size()));
            if (auto* button = o->get<Button>()) {
                button->interactable = true;
                for_level(*button, level.index);
            }
        }
        // The template must hold an object for every suffix asked for below, since the result is
        // dereferenced unchecked.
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

        SceneObject& card = part("_Button");
        card.get<UiImage>()->sprite = sprite_by_name(engine(), level.card);
        // Overrides the blanket interactable = true that the loop above gave every button of the
        // copy.
        card.get<Button>()->interactable = run == nullptr;
        for (const char* suffix : {"_Continue", "_New_Game"})
            part(suffix).set_active(run != nullptr);
    }
}

// Bindings to other targets keep their arguments. A repeated call overwrites the index, which lets
// the single start-over button serve whichever level was asked about last.
void Level_Select::for_level(Button& button, int build_index) {
    for (Binding& binding : button.on_click)
        if (binding.target == this) binding.argument.number = build_index;
}

void Level_Select::Open(int build_index) {
    if (auto* loader = object().get<sceneloader>()) loader->NextScene(build_index);
}

void Level_Select::Continue(int build_index) {
    Progress* progress = engine().services().progress;
    // Saved runs are looked up by scene name, so the index is translated first; an unknown index
    // or absent progress service makes the tap do nothing.
    if (const BuildEntry* level = engine().build_entry(build_index); level && progress)
        progress->request_resume(level->name);
}

void Level_Select::New_Game(int build_index) {
    const BuildEntry* level = engine().build_entry(build_index);
    const Progress* progress = engine().services().progress;
    // With no saved run to lose, or no way to tell, there is nothing to ask and the level opens
    // directly.
    if (!level || !progress || !progress->saved_run(level->name)) return Open(build_index);
    Confirm_Text->text = "Your saved run of " + level->title + " will be lost.";
    for_level(*Start_Over_Button, build_index);
    Confirm_Window->set_active(true);
}

// Whole names are compared, so a card's caption or status text matches none of these and falls
// through to the fixed table in ShellNames.
std::string Level_Select::player_name(const SceneObject& object) const {
    for (const BuildEntry& level : engine().build_index()) {
        if (level.title.empty()) continue;
        const std::string card = card_of(level);
        if (object.name() == card + "_Button") return level.title;
        if (object.name() == card + "_Continue") return "Continue " + level.title;
        if (object.name() == card + "_New_Game") return "New game of " + level.title;
    }
    return ShellNames::player_name(object);
}

}  // namespace ge
