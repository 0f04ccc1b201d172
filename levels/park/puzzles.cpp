// The park level's puzzles and what no row can say: the chained ladder, the giant wheel, the
// dollar offers, the mailbox's sequence, the wooden box's colours and the red book's view.

#include "levels/park/park_main_script.h"

namespace ge {

namespace {
// The mailbox opens on b1 b2 b2 b1 b2 b1 b1: the state after each press, by the state before.
// A wrong press, and any press once open, starts again from nothing.
constexpr int kAfterB1[] = {1, 0, 0, 4, 0, 6, 7};
constexpr int kAfterB2[] = {0, 2, 3, 0, 5, 0, 0};

int after_press(const int (&table)[7], int state) {
    return state >= 0 && state < 7 ? table[state] : 0;
}
}  // namespace

void Park_Main_Script::start() {
    LevelController::start();
    Tap_Wheel_Picked = false;
    Laddar_Locked = true;
}

void Park_Main_Script::level_frame_step() {
    if (Giant_Wheel_Operated) Giant_Wheel_Anim->play("Giant_Wheel_Rotation");
}

// The chained ladder says so and is refused; the freed one is taken.
void Park_Main_Script::Laddar_Pick_Up() {
    if (Laddar_Locked) {
        post_item_notice(Ladder_Icon->sprite, "Ladder is locked");
        refuse(Chain_Lock.get(), "");
        return;
    }
    Ladder_Obj->set_active(false);
    post_item_notice(Ladder_Icon->sprite, "Laddar Picked Up");
    Pickup_Audio->play();
}

void Park_Main_Script::Giant_Wheel_Jerk() {
    if (!Grease_Applied) {
        Giant_Wheel_Anim->play("Giant_Wheel_Rotation_Jerk");
        say("Need some Lubricant");
        Wrong__Audio->play();
        return;
    }
    Giant_Wheel_Operated = true;
    Giant_Wheel_Anim->play("Giant_Wheel_Rotation");
    Giant_Wheel_Operate_Button->interactable = false;
    invoke_later("Dollar_Management", 2.0);
}

// Each repair's offer shows the next dollar, whatever the order of the repairs and however
// close together they come, so the one-, two- and three-dollar notes follow one another.
void Park_Main_Script::Dollar_Management() {
    if (dollars_offered_ >= Dollar_Order || dollars_offered_ >= 3) return;
    apply(dollar_offers_[dollars_offered_++]);
}

// Notes offered together lie one on another, the first on top; the notice names that one.
void Park_Main_Script::name_note_on_top() {
    static const char* const messages[] = {"You got one Dollar", "You got two Dollar",
                                           "You got three Dollar"};
    for (std::size_t i = 0; i < Dollar_.size(); ++i) {
        if (!Dollar_[i]->active_self()) continue;
        post_message_notice(messages[i]);
        return;
    }
}

void Park_Main_Script::mail_b1() {
    print("call avuthu");
    Flower_Order = after_press(kAfterB1, Flower_Order);
    flower_pressed();
}

void Park_Main_Script::mail_b2() {
    Flower_Order = after_press(kAfterB2, Flower_Order);
    flower_pressed();
}

// An opened mailbox keeps its whole row, also once the valve is taken.
void Park_Main_Script::show_flowers_pressed() {
    const int shown = mail_opened_ ? 7 : Flower_Order;
    for (std::size_t i = 0; i < Mail_Pressed_.size(); ++i)
        Mail_Pressed_[i]->set_active(static_cast<int>(i) < shown);
}

// A wrong press starts again from nothing: the row empties with a shake and a word.
void Park_Main_Script::flower_pressed() {
    show_flowers_pressed();
    if (Flower_Order != 0 || mail_opened_) return;
    shake(*Mail_Pressed_Row);
    say("Not that flower. The row starts again.");
}

void Park_Main_Script::Mail_Puzzle_Check() {
    if (Flower_Order == 7) {
        apply(mail_opens_);
    } else {
        apply(mail_refuses_);
    }
}

// Buttons 1 to 5 must show the palette's yellow, red, violet, green and blue.
void Park_Main_Script::Wooden_Box_Puzzle_Check() {
    const Field<UiImage>* wanted[] = {&CSS->yellow, &CSS->red, &CSS->Voilet, &CSS->green,
                                      &CSS->blue};
    for (std::size_t i = 0; i < Button_.size(); ++i) {
        const UiImage* shown = Button_[i]->object().get<UiImage>();
        if (!shown || shown->sprite != (*wanted[i])->sprite) {
            apply(box_refuses_);
            return;
        }
    }
    apply(box_opens_);
}

void Park_Main_Script::match_box_dots() {
    for (std::size_t i = 0; i < Button_.size(); ++i)
        if (const UiImage* shown = Button_[i]->object().get<UiImage>())
            Wooden_Box_Dot_[i]->sprite = shown->sprite;
}

// The red book's view logs its tap even while another view is open.
void Park_Main_Script::Red_Book_View() {
    print("click");
    view_close_up(red_book_);
}

}  // namespace ge
