#pragma once
// A notice group of its own, faded like the level's pickup notice: every frame schedules the
// fade-away three seconds ahead; FADE schedules one more.

#include "levels/framework/level_controller.h"

namespace ge {

class fade : public Component {
  public:
    static constexpr std::string_view kTypeName = "fade";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void update() override {
        if (fade_aways_.wanted(engine().time())) invoke_later("fadeIN", 3.0);
    }

    Field<UiImage> notif{this, "notif"};
    Field<UiImage> Slots___{this, "Slots___"};
    Field<UiImage> Items{this, "Items"};
    Field<TextLabel> STATUS{this, "STATUS"};

    void fadeout() { fade_notice_group(*notif, *Slots___, *STATUS, *Items, NoticeFade::up); }
    void fadeIN() { fade_notice_group(*notif, *Slots___, *STATUS, *Items, NoticeFade::away); }
    void FADE() { invoke_later("fadeIN", 3.0); }
    void sync_state(StateIo& io) override {
        io.group("fade_aways", [&](StateIo& in) { fade_aways_.sync_state(in); });
    }

  private:
    FadeAwaySchedule fade_aways_;
};

}  // namespace ge
