// Reading a scene: its layers, objects and includes, and the plain values they carry.

#include "platform/scene_reader.h"

#include "platform/content_file.h"

namespace ge::scene_reading {

// The JSON reader reports through fail(), so its problems land in the same report under this
// file's name. root_ is built from the member dir_, since the parameter has been moved from by
// then; this relies on dir_ being declared before root_.
SceneReader::SceneReader(Engine& engine, std::string file, std::filesystem::path dir,
                         LoadReport& report)
    : engine_(engine),
      file_(std::move(file)),
      dir_(std::move(dir)),
      root_(dir_),
      report_(report),
      json_([this](const std::string& key, const std::string& message) { fail(key, message); }) {
    // The content folder when the scene lies inside it (includes may reach its other folders).
    const std::filesystem::path content = engine_.content().root();
    std::error_code ec;
    const auto real_dir = std::filesystem::weakly_canonical(dir_, ec);
    // If either path can't be resolved, ec is set and root_ stays the scene's own folder, the
    // narrower choice.
    const auto real_content = ec ? content : std::filesystem::weakly_canonical(content, ec);
    if (!ec && !content.empty()) {
        const auto inside = real_dir.lexically_relative(real_content);
        // With content at /c, a scene folder /c/scenes gives "scenes" and widens the root to /c,
        // while /d gives "../d" and leaves it at /d. An empty result means the two paths have no
        // relative form.
        if (!inside.empty() && *inside.begin() != "..") root_ = content;
    }
}

bool SceneReader::within(const ContentLimit& limit, std::int64_t amount, const std::string& key,
                         const std::string& what) {
    if (!limit.exceeded_by(amount)) return true;
    fail(key, what + " beyond the limit of " + limit.text());
    return false;
}

// Problems are collected instead of stopping at the first, so one load can report many. The scene
// is built in full and thrown away at the end if any of them is fatal.
std::unique_ptr<Scene> SceneReader::read(const json& doc) {
    auto scene = std::make_unique<Scene>(engine_);
    // The helpers reach the scene through this plain pointer, so it must be set before layers or
    // objects are read.
    scene_ = scene.get();
    if (!json_.object(doc, "")) return nullptr;
    scene->file = file_;
    if (auto it = doc.find("name"); it != doc.end() && it->is_string()) scene->name = *it;
    if (const json* layers = JsonReader::optional(doc, "layers");
        layers && json_.list(*layers, "layers"))
        for (std::size_t i = 0; i < layers->size(); ++i) {
            std::string layer;
            // A name the scene already has is skipped, so repeating a layer leaves the order as it
            // was.
            if (json_.text((*layers)[i], JsonReader::key("layers", i), layer) &&
                scene->layer_index(layer) < 0)
                scene->layers.push_back(layer);
        }
    if (const json* objects = json_.member(doc, "", "objects");
        objects && json_.list(*objects, "objects"))
        read_objects(*objects, nullptr, "objects", 0, 0);
    for (auto& pending : bindings_) resolve_bindings(pending);
    for (auto& pending : scripts_) resolve_fields(pending);
    // A separate pass after all fields are resolved, so that check_wiring sees every script filled
    // in, whichever order the scripts came in.
    for (auto& pending : scripts_)
        for (const WiringProblem& problem : pending.script->check_wiring(*scene_))
            fail(pending.key + "." + problem.key, problem.message);
    // Looks at the whole report, so a fatal problem the caller had already put there also gives
    // nullptr.
    if (!report_.ok()) return nullptr;
    return scene;
}

// An include entry is replaced by the objects of its file: they get the same parent and take the
// entry's place in the reading order. Any other keys beside "include" are not looked at.
void SceneReader::read_objects(const json& list, SceneObject* parent, const std::string& key,
                               int includes, int nesting) {
    for (const auto& entry : list) {
        if (entry.is_object() && entry.contains("include")) {
            include(entry["include"], parent, key, includes, nesting);
        } else {
            read_object(entry, parent, key, includes, nesting);
        }
    }
}

void SceneReader::include(const json& path, SceneObject* parent, const std::string& key,
                          int includes, int nesting) {
    const std::string where = key + ": include";
    std::string name;
    if (!json_.text(path, where, name)) return;
    // Counts the chain of includes leading here, starting at 0 in the scene file itself, so a
    // limit of 3 lets through depths 0, 1 and 2.
    if (includes >= kLimits.include_depth.value)
        return fail(where, "includes nest deeper than " +
                               std::to_string(kLimits.include_depth.value) +
                               " (an include that includes itself?)");
    // Every file read counts, so a list that includes itself many times ends soon too.
    if (++includes_ > kLimits.includes.value) {
        // Reported just when the count first passes the limit; later includes return silently,
        // which keeps one mistake from filling the report.
        if (includes_ == kLimits.includes.value + 1)
            fail(where, "more include files read than the limit of " + kLimits.includes.text() +
                            " (an include that includes itself?)");
        return;
    }
    std::filesystem::path file;
    std::string outside;
    // dir_ stays the scene's folder throughout, so a path inside an included file is also given
    // relative to the scene, not to the file that holds it.
    if (!path_inside(root_, dir_, name, file, outside)) return fail(where, outside);
    json doc;
    FileError error;
    if (!read_json_file(file, doc, error))
        return fail(where,
                    in_quotes(file.string()) + " " +
                        (error.where == "(file)" ? error.message
                                                 : "at " + error.where + ": " + error.message));
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        return fail(where, in_quotes(name) + " is not a JSON object with \"objects\"");
    // The file name joins the key, as in "objects/<common.json>/Barrel", so a problem can be
    // traced through its includes. Nesting stays the same because an include adds no object level.
    read_objects(doc["objects"], parent, key + "/<" + name + ">", includes + 1, nesting);
}

bool SceneReader::read_pair(const json& o, const char* name, Vec2& out, const std::string& key) {
    const json* value = JsonReader::optional(o, name);
    std::vector<float> xy;
    // A missing or malformed pair leaves out as the caller set it. The same holds for read_color.
    if (!value || !json_.numbers(*value, key + "." + name, 2, 2, xy)) return false;
    out = {xy[0], xy[1]};
    return true;
}

bool SceneReader::read_color(const json& o, const char* name, Color& out, const std::string& key) {
    const json* value = JsonReader::optional(o, name);
    std::vector<float> c;
    if (!value || !json_.numbers(*value, key + "." + name, 3, 4, c)) return false;
    // Three numbers mean an opaque colour: [1, 0, 0] becomes 1, 0, 0, 1.
    out = {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
    return true;
}

const Sprite* SceneReader::read_sprite(const json& o, const char* name, const std::string& key,
                                       Vec2 drawn) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return nullptr;
    std::string sprite;
    if (!json_.text(*it, key + "." + name, sprite)) return nullptr;
    // An unknown name is just a warning and the lookup at the end still runs, while a sprite that
    // exists but can't be used fails the load.
    if (!engine_.content().has_sprite(sprite)) {
        warn(key + "." + name, "no sprite named " + in_quotes(sprite));
    } else {
        // Drawn at the scene's own size on the canvas, its raster covering the rectangle.
        const SpriteFacts& facts = engine_.content().sprite_facts(sprite);
        const Vec2 raster = covering_raster(facts.aspect(), drawn);
        // The raster is judged only for a sprite that has no problem of its own and isn't empty,
        // so at most one problem is reported per use.
        const std::string raster_text =
            facts.problem.empty() && !facts.empty ? raster_problem(raster.x, raster.y) : "";
        if (!facts.problem.empty())
            fail(key + "." + name, "sprite " + in_quotes(sprite) + ": " + facts.problem);
        else if (!raster_text.empty())
            fail(key + "." + name, "sprite " + in_quotes(sprite) + " drawn at " +
                                       std::to_string(static_cast<long long>(drawn.x)) + " x " +
                                       std::to_string(static_cast<long long>(drawn.y)) +
                                       ": a raster of " + raster_text);
    }
    return engine_.content().sprite(sprite, &engine_.log());
}

void SceneReader::check_layer(const std::string& layer, const std::string& key) {
    if (scene_->layer_index(layer) < 0) fail(key, "unknown drawing layer " + in_quotes(layer));
}

void SceneReader::read_object(const json& o, SceneObject* parent, const std::string& parent_key,
                              int includes, int nesting) {
    if (!json_.object(o, parent_key)) return;
    auto name_it = o.find("name");
    if (name_it == o.end() || !name_it->is_string() || name_it->get<std::string>().empty())
        return fail(parent_key, "object without a name");
    const std::string key = parent_key + "/" + name_it->get<std::string>();
    // Root objects have nesting 0, so with a limit of 4 the deepest object allowed is at level 3.
    // This also bounds the recursion between read_object and read_objects.
    if (nesting >= kLimits.object_nesting.value)
        return fail(key,
                    "objects nest deeper than " + std::to_string(kLimits.object_nesting.value));
    // Counts over the scene file and its includes together. The first object past the limit is
    // reported; it and later ones are dropped along with their children.
    if (++objects_ > kLimits.objects.value) {
        if (objects_ == kLimits.objects.value + 1)
            fail(key,
                 "more than " + std::to_string(kLimits.objects.value) + " objects in one scene");
        return;
    }
    static const std::set<std::string> known = {"name",       "tag",      "shown",  "pos",
                                                "size",       "rotation", "layer",  "order",
                                                "components", "children", "comment"};
    // A misspelt key such as "postion" fails the load instead of quietly leaving the default in
    // place.
    for (const auto& [k, v] : o.items())
        if (!known.count(k)) fail(key + "." + k, "unknown key");

    SceneObject& object = scene_->create(*name_it, parent);
    read_value(o, "tag", object.tag, key);
    bool shown = true;
    read_value(o, "shown", shown, key);
    object.set_active(shown);
    Vec2 pos;
    read_pair(o, "pos", pos, key);
    // The position is relative to the parent: under a parent at (100, 50), a "pos" of [10, 0] puts
    // the centre at (110, 50). Rotation below is local in the same way.
    object.set_local_position(pos);
    // Must come before the components, because image and scene sprites check their raster against
    // object.size.
    read_pair(o, "size", object.size, key);
    double rotation = 0;
    read_value(o, "rotation", rotation, key);
    object.set_local_rotation(rotation);
    read_value(o, "layer", object.layer, key);
    // Checked only when the file names a layer; an object without the key keeps its default
    // unchecked.
    if (o.contains("layer")) check_layer(object.layer, key + ".layer");
    read_value(o, "order", object.order, key);

    if (const json* it = JsonReader::optional(o, "components")) {
        if (json_.list(*it, key + ".components") &&
            within(kLimits.components, static_cast<std::int64_t>(it->size()), key + ".components",
                   std::to_string(it->size()) + " components"))
            for (const auto& c : *it) read_component(c, object, key);
    }
    // Children see one more nesting level but the same include depth, as they are still in the
    // same file.
    if (const json* it = JsonReader::optional(o, "children");
        it && json_.list(*it, key + ".children"))
        read_objects(*it, &object, key, includes, nesting + 1);
}

}  // namespace ge::scene_reading
