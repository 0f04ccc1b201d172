// What the page reads from the core: the draw list as floats and strings, and the host's
// requests as JSON events.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frontends/web/core/draw_export.h"
#include "frontends/web/core/page_host.h"
#include "platform/sprite.h"

namespace {

using ge::web::DrawExport;
using ge::web::DrawField;

// A field of item `n` of the last fill.
float field(const DrawExport& out, int n, DrawField f) {
    // The items lie one after another in a flat list of floats, kFields to an item, so item n
    // starts at n * kFields. The value of an enum member is its column.
    return out.items()[n * DrawExport::kFields + static_cast<int>(f)];
}

// An item with a different value in almost each field, so that swapped columns show up. The green
// and blue tints lie outside 0 to 1 to make clamping visible. Only the sprite's address is stored,
// so the sprite must outlive the item.
ge::DrawItem item(ge::DrawItem::Kind kind, const ge::Sprite* sprite, std::string text = {}) {
    ge::DrawItem d;
    d.kind = kind;
    d.sprite = sprite;
    d.text = std::move(text);
    d.rect = {10, 20, 300, 40};
    d.rotation = 90;
    d.tint = {0.5f, 2.0f, -1.0f, 0.25f};
    d.font_size = 36;
    d.align = 2;
    return d;
}

TEST(DrawExport, EachItemIsItsKindRectangleTurnTintSizeAlignAndString) {
    const ge::Sprite barrel{"Barrel_Icon", false};
    const ge::Sprite lost{"Lost_Icon", true};
    DrawExport out;
    out.fill({item(ge::DrawItem::Kind::sprite, &barrel), item(ge::DrawItem::Kind::sprite, &lost),
              item(ge::DrawItem::Kind::text, nullptr, "Sword Picked Up"),
              item(ge::DrawItem::Kind::rect, nullptr)});
    ASSERT_EQ(out.count(), 4);
    const std::vector<float>& f = out.items();
    struct Expected {
        float kind;
        std::string string;
    };
    // The second item goes in with the kind sprite, but its sprite is marked missing, and so it
    // comes out as kind 3 instead of 0. Its name is still passed on. A rectangle has no text and
    // gets the empty string.
    const Expected expected[] = {
        {0, "Barrel_Icon"}, {3, "Lost_Icon"}, {1, "Sword Picked Up"}, {2, ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const float* v = f.data() + i * DrawExport::kFields;
        EXPECT_EQ(v[static_cast<int>(DrawField::kind)], expected[i].kind);
        const auto from = v + static_cast<int>(DrawField::x);
        // Takes all columns from x up to, but not including, string: 4 for the rectangle, 1 for
        // the turn, 4 for the tint, then font size and align, 11 in all. This works only while
        // those fields stand side by side in that order.
        EXPECT_EQ((std::vector<float>(from, v + static_cast<int>(DrawField::string))),
                  (std::vector<float>{10, 20, 300, 40, 90, 0.5f, 1, 0, 0.25f, 36, 2}))
            << "x, y, w, h, rotation, r, g, b, a, font size, align; the tint is clamped for "
               "drawing";
        // The column holds a number and not the string itself; the string is looked up by that
        // number, which travels as a float like the rest.
        EXPECT_EQ(out.string(static_cast<int>(v[static_cast<int>(DrawField::string)])),
                  expected[i].string);
    }
}

// A number belongs to the string and not to the item's place in the list. The second fill swaps
// the two items: the sprite keeps its number in its new place, while the changed clock text gets a
// new one. Two clock texts and one sprite name make 3 strings.
TEST(DrawExport, AStringKeepsItsNumberFromFrameToFrame) {
    const ge::Sprite barrel{"Barrel_Icon", false};
    DrawExport out;
    out.fill({item(ge::DrawItem::Kind::text, nullptr, "0m : 1s"),
              item(ge::DrawItem::Kind::sprite, &barrel)});
    const float clock = field(out, 0, DrawField::string);
    const float sprite = field(out, 1, DrawField::string);
    out.fill({item(ge::DrawItem::Kind::sprite, &barrel),
              item(ge::DrawItem::Kind::text, nullptr, "0m : 2s")});
    EXPECT_EQ(field(out, 0, DrawField::string), sprite);
    EXPECT_NE(field(out, 1, DrawField::string), clock);
    EXPECT_EQ(out.string(static_cast<int>(clock)), "0m : 1s") << "old numbers stay valid";
    EXPECT_EQ(out.strings(), 3);
}

// An hour of a clock that changes every second: the table holds the last few seconds only, and
// a number is never given to another string while the page may still remember it.
TEST(DrawExport, AnHourOfAChangingClockKeepsTheTableSmall) {
    const ge::Sprite barrel{"Barrel_Icon", false};
    DrawExport out;
    std::map<int, std::string> seen;
    for (int second = 0; second < 3600; ++second) {
        const std::string clock =
            std::to_string(second / 60) + "m : " + std::to_string(second % 60) + "s";
        // Sixty fills stand for one second of frames. The clock text stays the same throughout
        // them, so its number is read once afterwards.
        for (int frame = 0; frame < 60; ++frame)
            out.fill({item(ge::DrawItem::Kind::text, nullptr, clock),
                      item(ge::DrawItem::Kind::sprite, &barrel)});
        const int number = static_cast<int>(field(out, 0, DrawField::string));
        // emplace leaves an existing entry alone, so it->second is the string that first had this
        // number. The clock shows no text twice in the hour, so a number handed out again would
        // fail here.
        auto [it, fresh] = seen.emplace(number, clock);
        EXPECT_TRUE(fresh || it->second == clock) << number << " named two strings";
    }
    // At 60 fills a second, kIdleFills / 60 is the number of seconds an unused string may linger.
    // The 2 covers the current clock text and the sprite name, and the 1 a second that is only
    // partly over.
    EXPECT_LE(out.strings(), 2 + DrawExport::kIdleFills / 60 + 1);
    EXPECT_EQ(out.string(static_cast<int>(field(out, 0, DrawField::string))), "59m : 59s");
}

// Takes the waiting events, which also removes them from the host, so a test calls this once and
// keeps the result. With nothing waiting the host returns an empty text, which the JSON parser
// would reject with an exception.
std::vector<nlohmann::json> events(ge::web::PageHost& host) {
    std::string text = host.take_events();
    if (text.empty()) return {};
    return nlohmann::json::parse(text).get<std::vector<nlohmann::json>>();
}

// Events come out in the order of the calls. JSON objects compare by key and value, so the order
// of the keys does not matter.
TEST(PageHost, EveryRequestIsOneEventAndTakingThemEmptiesTheQueue) {
    ge::web::PageHost host;
    host.play("bgm", "music", true);
    host.stop("bgm", "music");
    host.set_mixer_parameter("effects", "MyExposedParam", -80);
    host.open_link("https://example.com/");
    host.quit();
    const auto got = events(host);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], (nlohmann::json{
                          {"event", "play"}, {"clip", "bgm"}, {"group", "music"}, {"loop", true}}));
    EXPECT_EQ(got[1], (nlohmann::json{{"event", "stop"}, {"clip", "bgm"}, {"group", "music"}}));
    EXPECT_EQ(got[2]["decibels"], -80);
    EXPECT_EQ(got[3]["url"], "https://example.com/");
    EXPECT_EQ(got[4]["event"], "quit");
    // The helper above has taken the five events already, so nothing is left.
    EXPECT_EQ(host.take_events(), "");
}

// Five calls give three events: the three equal ones count as one, the next differs only in its
// mode, and the last has another sprite.
TEST(PageHost, TheCursorIsSentWhenItChangesNotEveryFrameItIsAskedFor) {
    ge::web::PageHost host;
    const ge::Sprite cursor{"Castle_Cursor", false};
    const ge::Sprite lost{"Lost_Cursor", true};
    for (int frame = 0; frame < 3; ++frame)
        host.set_cursor(&cursor, {6, 4}, ge::CursorMode::automatic);
    host.set_cursor(&cursor, {6, 4}, ge::CursorMode::force_software);
    host.set_cursor(&lost, {0, 0}, ge::CursorMode::force_software);  // a missing sprite: none
    const auto got = events(host);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (nlohmann::json{{"event", "cursor"},
                                      {"sprite", "Castle_Cursor"},
                                      {"x", 6},
                                      {"y", 4},
                                      {"software", false}}));
    EXPECT_EQ(got[1]["software"], true);
    // A missing sprite is sent as an empty name, not as Lost_Cursor.
    EXPECT_EQ(got[2]["sprite"], "");
}

// Each touch or picture adds one piece of work and each done() takes one away: down and screenshot
// make two, so the finger is still busy after the first done(). The count must not fall below
// zero, or a surplus done() would make the next touch look finished at once.
TEST(DriverFinger, IsBusyFromEachTouchOrPictureUntilTheDriverHasDoneIt) {
    ge::web::PageHost host;
    ge::web::DriverFinger finger(host);
    EXPECT_FALSE(finger.busy());
    finger.down({960, 540});
    EXPECT_TRUE(finger.busy());
    finger.screenshot("shot.png");
    finger.done();
    EXPECT_TRUE(finger.busy());
    finger.done();
    EXPECT_FALSE(finger.busy());
    finger.done();  // one too many changes nothing
    EXPECT_FALSE(finger.busy());
    // Only the touch and the picture reach the page; done() sends no event.
    const auto got = events(host);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0],
              (nlohmann::json{{"event", "touch"}, {"kind", "down"}, {"x", 960}, {"y", 540}}));
    EXPECT_EQ(got[1], (nlohmann::json{{"event", "screenshot"}, {"file", "shot.png"}}));
}

TEST(PageSprites, ASpriteThePageDrawsIsKnownWithoutAFileAsAnEmptyOneWouldBe) {
    // The folder is meant not to exist, so whatever is known about a sprite here cannot have come
    // from a file.
    ge::ContentLibrary content(std::filesystem::temp_directory_path() / "ge_no_such_content");
    content.add_sprite_drawn_elsewhere("Barrel_Icon");
    EXPECT_TRUE(content.has_sprite("Barrel_Icon"));
    EXPECT_FALSE(content.has_sprite("Lost_Icon"));
    // The facts say empty but give no problem, and the sprite does not count as missing. A missing
    // one would be exported as kind 3, as the draw list test above shows.
    const ge::SpriteFacts& facts = content.sprite_facts("Barrel_Icon");
    EXPECT_TRUE(facts.empty);
    EXPECT_EQ(facts.problem, "") << "no file is read for it";
    EXPECT_FALSE(content.sprite("Barrel_Icon")->missing);
}

}  // namespace
