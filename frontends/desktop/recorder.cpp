#include "frontends/desktop/recorder.h"

#include <cmath>
#include <sstream>

#include "platform/engine.h"
#include "platform/ui.h"
#include "play_script/play_script.h"

namespace ge::desktop {
namespace {

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A canvas position as scripts write it, to a tenth of a pixel.
std::string point(Vec2 p) {
    return number(std::round(p.x * 10) / 10) + " " + number(std::round(p.y * 10) / 10);
}

}  // namespace

SessionRecorder::SessionRecorder(Engine& engine, const std::filesystem::path& file)
    : engine_(&engine), last_(engine.unscaled_time()) {
    if (!file.empty()) file_ = std::make_unique<StreamedOutput>(file);
    write("# recorded by escape");
    if (Scene* scene = engine.scene())
        write("scene " + (scene->build_index >= 0 ? std::to_string(scene->build_index)
                                                  : play::quoted_if_needed(scene->name)));
}

void SessionRecorder::write(std::string line) {
    if (file_) file_->write(line + '\n');
    lines_.push_back(std::move(line));
}

std::string SessionRecorder::text() const {
    std::string out;
    for (const auto& line : lines_) out += line + '\n';
    return out;
}

void SessionRecorder::wait_since_last(double now, double frames_used) {
    // A replay steps frames of its own after each action; the wait makes up the rest.
    const double frame = play::Runner::kFrame;
    const double seconds = now - last_ - frames_used * frame;
    const long frames = std::lround(seconds / frame);
    if (frames >= 1) write("wait " + number(std::round(frames * frame * 1000) / 1000));
}

void SessionRecorder::pointer_down(Vec2 canvas) {
    press_.reset();
    Scene* scene = engine_->scene();
    if (!scene) return;
    SceneObject* hit = engine_->hit_test(canvas);
    Press p;
    p.start = canvas;
    p.time = engine_->unscaled_time();
    // The nearest object, upwards, that its name finds again; none: the touch is recorded by
    // its canvas position.
    const SceneObject* named = nullptr;
    for (const SceneObject* o = hit; o && !named; o = o->parent())
        if (play::find_object(*scene, o->name()) == o) named = o;
    if (!named) {
        press_ = p;
        return;
    }
    p.tap = play::script_target(*scene, *hit);
    for (UiImage* slot : play::bar_slots(*scene)) {
        const SceneObject& o = slot->object();
        if ((&o == hit || hit->is_descendant_of(o)) && !play::slot_name(*slot).empty()) {
            p.drag = play::slot_name(*slot);
            p.source_centre = o.position();
        }
    }
    if (p.drag.empty()) {
        p.drag = play::script_name(*named);
        p.source_centre = named->position();
    }
    press_ = p;
}

void SessionRecorder::pointer_move(Vec2 canvas) {
    if (press_ && distance(canvas, press_->start) >= Engine::kDragThreshold) press_->moved = true;
}

void SessionRecorder::pointer_up(Vec2 canvas) {
    if (!press_) return;
    Press p = *press_;
    press_.reset();
    const bool moved = p.moved || distance(canvas, p.start) >= Engine::kDragThreshold;
    if (p.tap.empty()) {  // nothing named was hit
        wait_since_last(p.time, replay_frames_);
        write(moved ? "drag from " + point(p.start) + " to " + point(canvas)
                    : "tap at " + point(p.start));
    } else if (moved) {
        // The release point again, measured from where a replayed drag starts.
        const Vec2 by = canvas - p.source_centre;
        wait_since_last(p.time, replay_frames_);
        write("drag " + p.drag + " by " + number(std::round(by.x * 10) / 10) + " " +
              number(std::round(by.y * 10) / 10));
    } else {
        wait_since_last(p.time, replay_frames_);
        write("tap " + p.tap);
    }
    last_ = engine_->unscaled_time();
    replay_frames_ = 1;  // a replayed tap or drag steps one frame after its release
}

void SessionRecorder::key_down(const std::string& key) {
    wait_since_last(engine_->unscaled_time(), replay_frames_);
    write("key " + ge::play::quoted_if_needed(key));
    last_ = engine_->unscaled_time();
    replay_frames_ = 1;  // a replayed key steps the frame that sees it
}

}  // namespace ge::desktop
