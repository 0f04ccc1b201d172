// Play-script text: every command of the format parses, and each malformed line is reported
// with the file, the line and what is wrong.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "play_text/play_text.h"

namespace {

using ge::play::Command;
using ge::play::Condition;
using ge::play::parse_script;

// One row of the table below: a script with a single bad line, and the whole report expected for
// it, including the file name and line number in front.
struct MalformedCase {
    const char* script;
    const char* message;
};

// GoogleTest finds this printer by the argument's type, so it has to stay in the same namespace as
// MalformedCase. With it a failing row is named by its script instead of by the raw bytes of two
// pointers.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.script;
}

class MalformedScript : public testing::TestWithParam<MalformedCase> {};

// Runs once for each row of the table. The script is parsed as text under the name walk.play, and
// no file of that name is opened, which is why each expected message begins with it.
TEST_P(MalformedScript, IsReportedWithFileLineAndReason) {
    auto parsed = parse_script(GetParam().script, "walk.play");
    // Exactly one error is wanted, so a bad line that also set off a follow-on message would fail
    // here. The check has to stop the test, because the next line reads errors[0].
    ASSERT_EQ(parsed.errors.size(), 1u) << GetParam().script;
    EXPECT_EQ(parsed.errors[0].text(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedScript,
    testing::Values(
        MalformedCase{"tapp Barrel_Obj", "walk.play:1: unknown command \"tapp\""},
        MalformedCase{"scene 6\n\n# a comment\ntap", "walk.play:4: tap: missing object name"},
        MalformedCase{"tap Barrel_Obj now", "walk.play:1: tap: unexpected \"now\""},
        MalformedCase{"tap slot", "walk.play:1: tap: missing sprite name of the slot"},
        MalformedCase{"tap \"Barrel Obj", "walk.play:1: unterminated quote"},
        MalformedCase{"tap Barrel\"Obj\"", "walk.play:1: stray quote in Barrel\"Obj\""},
        MalformedCase{"tap \"Barrel\"_Obj",
                      "walk.play:1: text right after the closing quote of \"Barrel\""},
        MalformedCase{"press", "walk.play:1: press: missing operation name"},
        MalformedCase{"press Turn until", "walk.play:1: press: missing condition"},
        MalformedCase{"press Turn until angle Sword", "walk.play:1: press: missing angle"},
        MalformedCase{"drag \"Key_Icon\" onto ph_1",
                      "walk.play:1: drag: needs `to OBJECT` or `by DX DY` after the sprite name"},
        MalformedCase{"drag \"Key_Icon\" to", "walk.play:1: drag: missing object name after to"},
        MalformedCase{"drag \"Key_Icon\" by 300", "walk.play:1: drag: missing y offset"},
        MalformedCase{"drag \"Key_Icon\" by left 2",
                      "walk.play:1: drag: x offset must be a number, not \"left\""},
        MalformedCase{"wait soon", "walk.play:1: wait: seconds must be a number, not \"soon\""},
        MalformedCase{"wait \"2\"", "walk.play:1: wait: seconds must be a number, not \"2\""},
        MalformedCase{"wait -1", "walk.play:1: wait: seconds must not be negative"},
        MalformedCase{"wait until", "walk.play:1: wait: missing condition"},
        MalformedCase{"seek", "walk.play:1: seek: missing object or operation name"},
        MalformedCase{"expect", "walk.play:1: expect: missing condition"},
        MalformedCase{"expect not", "walk.play:1: expect: missing condition"},
        MalformedCase{"expect shwn Star", "walk.play:1: expect: unknown condition \"shwn\""},
        MalformedCase{"expect text Label", "walk.play:1: expect: missing text"},
        MalformedCase{"expect sprite Slot", "walk.play:1: expect: missing sprite name"},
        MalformedCase{"expect angle Sword north",
                      "walk.play:1: expect: angle must be a number, not \"north\""},
        MalformedCase{"expect time-scale", "walk.play:1: expect: missing time scale"},
        MalformedCase{"expect shown A B", "walk.play:1: expect: unexpected \"B\""},
        MalformedCase{"expect log", "walk.play:1: expect: missing log line"},
        MalformedCase{"try", "walk.play:1: try: missing command"},
        MalformedCase{"try try tap A", "walk.play:1: try: cannot be nested"},
        MalformedCase{"try tapp A", "walk.play:1: unknown command \"tapp\""},
        MalformedCase{"screenshot", "walk.play:1: screenshot: missing file name"},
        MalformedCase{"screenshot /tmp/shot.png",
                      "walk.play:1: screenshot: file \"/tmp/shot.png\" must be a relative path "
                      "inside the screenshot folder"},
        MalformedCase{"screenshot shots/../../shot.png",
                      "walk.play:1: screenshot: file \"shots/../../shot.png\" must be a relative "
                      "path inside the screenshot folder"},
        MalformedCase{"scene", "walk.play:1: scene: missing build index or scene name"},
        MalformedCase{"follow", "walk.play:1: follow: needs `hints`"},
        MalformedCase{"follow hints now", "walk.play:1: follow: unexpected \"now\""},
        // Absurd numbers: each a clear error, never a wait without end or a drag to infinity.
        MalformedCase{"wait 1e15", "walk.play:1: wait: seconds must be at most 3600 (an hour)"},
        MalformedCase{"wait 1e300", "walk.play:1: wait: seconds must be at most 3600 (an hour)"},
        MalformedCase{"wait 1e400", "walk.play:1: wait: seconds must be a number, not \"1e400\""},
        MalformedCase{"drag \"X\" by 1e38 1e38",
                      "walk.play:1: drag: x offset must lie from -10000 to 10000"},
        MalformedCase{"tap at 5 1e9", "walk.play:1: tap: y must lie from -10000 to 10000"},
        MalformedCase{"tap at 5", "walk.play:1: tap: missing y"},
        MalformedCase{"drag from 1 2 3 4", "walk.play:1: drag: needs `to X Y` after the start"},
        MalformedCase{"drag from 1 2 to 3", "walk.play:1: drag: missing y of the end"},
        MalformedCase{"expect tint A 255 255 255", "walk.play:1: expect: missing alpha"},
        MalformedCase{"expect tint A 256 0 0 0", "walk.play:1: expect: red must lie from 0 to 255"},
        MalformedCase{"expect tint A 0.5 0 0 0",
                      "walk.play:1: expect: red must be a whole number"}));

TEST(PlayScriptParser, ReportsEveryMalformedLineAndKeepsNoneOfThem) {
    auto parsed = parse_script("scene 6\ntapp A\ntap B\nwait x\n", "walk.play");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_EQ(parsed.errors[1].line, 4);
    // Good lines do not make up for bad ones: the script as a whole is not ok although two of its
    // four lines parse.
    EXPECT_FALSE(parsed.ok());
}

// The script has one command on each line and no blank lines, so command c[i] stands on line i +
// 1: c[9] is the tenth line, `press ... until angle`. A line added in the middle shifts each index
// after it, so new commands are easiest to add at the end, together with the count of 25.
TEST(PlayScriptParser, ReadsEveryCommandOfTheFormat) {
    auto parsed = parse_script(
        "scene 2                            # load a scene\n"
        "tap Barrel_Obj\n"
        "tap slot \"telescope_Icon\"\n"
        "press Goto_3rd_BG\n"
        "drag \"Barrel_Icon\" to ph_1\n"
        "drag \"Key_Icon\" by 300 -200\n"
        "wait 2.5\n"
        "wait until shown Star_Bg_Obj\n"
        "seek Ladder_Obj\n"
        "press Blue_Sword_Rotation until angle Blue_Sword 315\n"
        "tap Number_Safe_B1 until text Number_Safe_B1 \"6\"\n"
        "try press Close_Instruction_Panel\n"
        "expect log \"Barrel_placed\"\n"
        "expect not interactable Ship_Sheel_Button\n"
        "expect text Your_Best_Time \"Your Best Time is  *\"   # a trailing * matches any rest\n"
        "expect slots \"Ladder_Icon 2\" \"Key_Icon\"\n"
        "expect time-scale 0\n"
        "expect scene fixture\n"
        "expect sprite \"Safe Door\" \"Door \\\"open\\\"\"\n"
        "screenshot shots/after-barrel.png\n"
        "tap at 960 540\n"
        "drag from 300 900 to 960.5 400\n"
        "expect slots \"Key_Icon\" - \"-\"\n"
        "expect tint Light_Overlay 0 0 0 128\n"
        "follow hints\n",
        "walk.play");
    // The message after << is evaluated only when the check fails, so errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(parsed.ok()) << parsed.errors[0].text();
    // A reference into parsed, so parsed must not be assigned again while c is in use.
    const auto& c = parsed.script.commands;
    ASSERT_EQ(c.size(), 25u);
    using K = Command::Kind;
    using C = Condition::Kind;

    EXPECT_EQ(c[0].kind, K::scene);
    // The scene is kept as text even when it is a build index, since the same field has to hold a
    // scene name too.
    EXPECT_EQ(c[0].target, "2");
    // The source is the line as written but without its trailing comment and the blanks in front
    // of that comment.
    EXPECT_EQ(c[0].source, "scene 2");
    EXPECT_EQ(c[1].kind, K::tap);
    EXPECT_EQ(c[1].line, 2);
    EXPECT_EQ(c[2].kind, K::tap_slot);
    // The quotes only mark where a name begins and ends; they are not part of the stored name.
    EXPECT_EQ(c[2].target, "telescope_Icon");
    EXPECT_EQ(c[3].kind, K::press);
    EXPECT_EQ(c[4].kind, K::drag_to);
    EXPECT_EQ(c[4].to, "ph_1");
    EXPECT_EQ(c[5].kind, K::drag_by);
    EXPECT_EQ(c[5].offset, (ge::Vec2{300, -200}));
    // 2.5 is exact in binary, so comparing for equality is fine here.
    EXPECT_EQ(c[6].seconds, 2.5);
    EXPECT_EQ(c[7].kind, K::wait_until);
    // `wait until` stores what it waits for in condition, the field that `expect` uses. The
    // `until` behind a press or a tap goes into the separate optional field until, checked further
    // down.
    EXPECT_EQ(c[7].condition.kind, C::shown);
    EXPECT_EQ(c[8].kind, K::seek);
    // Has to stop the test when until is empty, because the next lines dereference it.
    ASSERT_TRUE(c[9].until);
    EXPECT_EQ(c[9].until->kind, C::angle);
    EXPECT_EQ(c[9].until->number, 315);
    ASSERT_TRUE(c[10].until);
    EXPECT_EQ(c[10].until->text, "6");
    // `try` is no kind of its own: it sets attempt on the command it wraps, so c[11] is still a
    // press.
    EXPECT_TRUE(c[11].attempt);
    EXPECT_EQ(c[11].kind, K::press);
    EXPECT_EQ(c[12].condition.kind, C::log);
    // `not` only sets the flag; the kind stays that of the condition behind it.
    EXPECT_TRUE(c[13].condition.negated);
    EXPECT_EQ(c[13].condition.kind, C::interactable);
    // The parser keeps the star and both spaces as they are. The star gets its meaning only when
    // text_matches compares the text.
    EXPECT_EQ(c[14].condition.text, "Your Best Time is  *");
    EXPECT_EQ(c[14].source, "expect text Your_Best_Time \"Your Best Time is  *\"");
    EXPECT_EQ(c[15].condition.slots, (std::vector<std::string>{"Ladder_Icon 2", "Key_Icon"}));
    EXPECT_EQ(c[16].condition.kind, C::time_scale);
    EXPECT_EQ(c[17].condition.text, "fixture");
    // With two arguments the object goes into name and the expected value into text. `expect
    // scene`, which has no object, uses text alone.
    EXPECT_EQ(c[18].condition.name, "Safe Door");
    // Inside quotes \" stands for a plain quote and does not end the string.
    EXPECT_EQ(c[18].condition.text, "Door \"open\"");
    EXPECT_EQ(c[19].target, "shots/after-barrel.png");
    EXPECT_EQ(c[20].kind, K::tap_at);
    EXPECT_EQ(c[20].point, (ge::Vec2{960, 540}));
    EXPECT_EQ(c[21].kind, K::drag_from);
    EXPECT_EQ(c[21].point, (ge::Vec2{300, 900}));
    EXPECT_EQ(c[21].end, (ge::Vec2{960.5f, 400}));
    EXPECT_EQ(c[24].kind, K::follow_hints);
    // A bare - is a blank slot; a quoted "-" is a sprite of that name.
    EXPECT_EQ(c[22].condition.slots, (std::vector<std::string>{"Key_Icon", "", "-"}));
    EXPECT_EQ(c[23].condition.kind, C::tint);
    // Red, green, blue and alpha in the order written, as whole numbers from 0 to 255.
    EXPECT_EQ(c[23].condition.rgba, (std::array<int, 4>{0, 0, 0, 128}));
}

// A hash starts a comment only outside quotes. Here the two inside stay in both text and source,
// and the third cuts off the rest of the line.
TEST(PlayScriptParser, KeepsHashesInsideQuotes) {
    auto parsed = parse_script("expect text Score \"#1 # best\"  # comment", "walk.play");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.script.commands[0].condition.text, "#1 # best");
    EXPECT_EQ(parsed.script.commands[0].source, "expect text Score \"#1 # best\"");
}

// A round trip: each line is parsed and written back, and must come out character for character.
// The lines therefore have to be in the form that describe writes: names bare unless they need
// quotes, texts, slots and sounds quoted even when they are one word, numbers without spare zeros,
// and a blank slot as a bare -.
TEST(PlayScriptParser, WritesConditionsBackAsAScriptWould) {
    const char* lines[] = {
        "not text Your_Best_Time \"Your Best Time is  *\"",
        "shown \"Safe Door\"",
        "slots \"Ladder_Icon 2\" \"Key_Icon\"",
        "angle Blue_Sword 22.5",
        "time-scale 0",
        "log \"say \\\"hi\\\"\"",
        "slots \"Key_Icon\" - \"-\"",
        "tint Light_Overlay 0 0 0 128",
        "not sound \"Refuse\"",
        "answered",
        "not answered",
    };
    for (const char* line : lines) {
        // A condition is no command by itself, so it is parsed behind `expect`, which must not
        // show up in the description.
        auto parsed = parse_script(std::string("expect ") + line, "walk.play");
        ASSERT_TRUE(parsed.ok()) << line;
        EXPECT_EQ(ge::play::describe(parsed.script.commands[0].condition), line);
    }
}

// An error about the file as a whole has no line number, so its text goes from the path straight
// to the reason. A directory gets a reason of its own.
TEST(PlayScriptParser, ReportsAnUnreadableFileByName) {
    auto parsed = ge::play::load_script("/nonexistent/walk.play");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].text(), "/nonexistent/walk.play: cannot read the script");
    // The system's temporary folder is a directory that exists already, so the test has nothing to
    // create or remove.
    const auto folder = std::filesystem::temp_directory_path();
    parsed = ge::play::load_script(folder);
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].text(),
              folder.string() + ": cannot read the script: it is a directory, not a file");
}

// The star is special only as the last character, where it also matches an empty rest: "Barrel*"
// accepts "Barrel". Without it the whole text must be equal, so a mere beginning is not enough.
TEST(PlayScriptText, TrailingStarMatchesAnyRest) {
    EXPECT_TRUE(ge::play::text_matches("Your Best Time is  *", "Your Best Time is  01:02"));
    EXPECT_TRUE(ge::play::text_matches("Barrel*", "Barrel"));
    EXPECT_FALSE(ge::play::text_matches("Barrel", "Barrel_placed"));
    // A star in the middle is an ordinary character and does not stand for the "-".
    EXPECT_FALSE(ge::play::text_matches("Bar*rel", "Bar-rel"));
    EXPECT_TRUE(ge::play::text_matches("", ""));
}

// Unquoted, a space would split the name in two, a # would start a comment, and an empty name
// would vanish from the line. Other names stay bare.
TEST(PlayScriptText, QuotesNamesOnlyWhenNeeded) {
    EXPECT_EQ(ge::play::quoted_if_needed("Barrel_Obj"), "Barrel_Obj");
    EXPECT_EQ(ge::play::quoted_if_needed("Ladder_Icon 2"), "\"Ladder_Icon 2\"");
    EXPECT_EQ(ge::play::quoted_if_needed(""), "\"\"");
    EXPECT_EQ(ge::play::quoted_if_needed("a#b"), "\"a#b\"");
}

}  // namespace
