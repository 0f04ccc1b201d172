/*
 * Finds hint texts that would show a player one of the scene's internal names. It walks the
 * components of every object, takes the hint rows of each level controller, and splits both texts
 * of a row into words. Each word is then judged by its spelling and, where that is not enough, by
 * a lookup in the scene. A word that occurs twice is reported twice.
 */
#include "tools/escape_check/hint_texts.h"

#include <cctype>
#include <exception>

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/scene_file.h"

namespace ge::check {
namespace {

// Looks like a name of the scene rather than a word: "Key_Obj", "BG_1", "CloseBut".
bool internal_name(const Scene& scene, const std::string& word) {
    // An underscore is enough by itself: "Key_Obj" is reported even if no object has that name.
    if (word.find('_') != std::string::npos) return true;
    bool inner = false;
    // Starts at 1 because a capital first letter is ordinary at the start of a sentence: "Door"
    // passes even when an object is called that, while "CloseBut" goes on to the lookup.
    for (std::size_t i = 1; i < word.size(); ++i)
        inner = inner || std::isupper(static_cast<unsigned char>(word[i])) ||
                std::isdigit(static_cast<unsigned char>(word[i]));
    return inner && scene.find(word) != nullptr;
}

// Cuts at every character that is not a letter, digit or underscore. Text ending in such a
// character leaves an empty last word, as "Use it." gives "Use", "it" and "", so the caller skips
// empty words.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

}  // namespace

std::vector<std::string> check_hint_texts(const Scene& scene, const std::string& label) {
    std::vector<std::string> out;
    for (const SceneObject* o : scene.all_objects())
        for (const auto& c : o->components()) {
            // The cast also matches classes derived from LevelController, and type_name() then
            // puts the concrete level in the message.
            auto* level = dynamic_cast<const LevelController*>(c.get());
            if (!level) continue;
            const auto& rows = level->rules.hints;
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (const auto& [what, text] :
                     {std::pair{"nudge", &rows[i].nudge}, std::pair{"answer", &rows[i].answer}})
                    for (const std::string& word : words_of(*text))
                        if (!word.empty() && internal_name(scene, word))
                            out.push_back(label + ": " + std::string(level->type_name()) +
                                          ".hints[" + std::to_string(i) + "]: hint \"" +
                                          rows[i].name + "\" shows the name " + word + " in its " +
                                          what);
        }
    return out;
}

}  // namespace ge::check
