// Broken content folders: every one ends in a load error naming the file and the key, and the
// game keeps the scene it had. None may crash, hang or pass.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_components.h"
#include "platform/engine.h"

namespace ge::testing {
namespace {

namespace fs = std::filesystem;

// Built by the lambda on the first call and kept for the rest of the process, so the component
// types are registered once however many engines the tests create.
const ComponentRegistry& game_registry() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        register_game_components(r);
        return r;
    }();
    return registry;
}

// A content folder of its own per test, removed afterwards.
class BadContent : public ::testing::Test {
  protected:
    // The process id and the test name keep tests that run in parallel apart. The folder is wiped
    // before use because an interrupted run may have left one behind under the same name. Only
    // scenes and sounds are made here; a test that needs sprites creates that folder itself.
    BadContent()
        : root(fs::temp_directory_path() /
               ("ge_bad_content_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "sounds");
        // expect_load_fails loads this scene first and looks for its Lamp afterwards, so a test
        // that overwrites the file or renames the object breaks that check.
        write("scenes/good.json", R"({"objects": [{"name": "Lamp"}]})");
    }
    // remove_all deletes symbolic links without following them, so the targets of links that tests
    // place in here stay untouched. Anything a test creates beside root is not covered and must be
    // removed by that test.
    ~BadContent() override { fs::remove_all(root); }

    // Replaces a file that is already there. The temporary stream closes at the end of the
    // statement, so the text is on disk before the next load. The parent folder has to exist,
    // since ofstream creates none.
    void write(const std::string& file, const std::string& text) {
        std::ofstream(root / file) << text;
    }
    // Loads good.json, then `file`; the load of `file` must fail with `message`.
    void expect_load_fails(const std::string& file, const std::string& message) {
        // A fresh library and engine for each call, so files changed since the previous case are
        // seen and no scene is carried over from it.
        ContentLibrary content(root);
        Engine engine(content, game_registry());
        LoadReport report;
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // case.
        ASSERT_TRUE(engine.load_scene_file(root / "scenes/good.json", report)) << report.text();
        EXPECT_FALSE(engine.load_scene_file(root / "scenes" / file, report)) << file;
        EXPECT_NE(report.text().find(message), std::string::npos) << report.text();
        // The earlier scene has to survive the failed load: an engine that swapped scenes before
        // it had checked the file would have lost the Lamp.
        EXPECT_NE(engine.scene()->find("Lamp"), nullptr);
    }

    // Tests also derive sibling names from it, such as root plus "_outside.json", which lie next
    // to the folder and therefore outside the content.
    fs::path root;
};

// Each step opens an object and its children array, so the text nests 2 + 2 * depth levels deep.
// Depth 40 gives 82 levels, which passes the JSON limit of 100 and reaches the object limit of 32;
// depth 10000 gives 20002 and fails on the JSON limit.
std::string nested_children(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// A flat list with a comma before every object but the first. The separator is wrapped in
// std::string because two character pointers cannot be added.
std::string many_objects(int count) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i) text += std::string(i ? ", " : "") + R"({"name": "O"})";
    return text + "]}";
}

TEST_F(BadContent, FilesThatAreNotFilesOrNeverEndFailTheLoad) {
    struct Case {
        const char* file;
        std::string text;  // empty: a directory of that name
        const char* message;
    };
    // The counts are picked so that one limit answers: 10001 objects is one above the maximum, and
    // 1e400 is beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"folder.json", "", "folder.json: (file): is a directory, not a file"},
        {"missing_include.json", R"({"objects": [{"include": "parts"}]})", "objects: include: '"},
        {"cycle.json", R"({"objects": [{"include": "cycle_part.json"}]})",
         "include: includes nest deeper than 8"},
        {"deep_children.json", nested_children(10000), "(top): nests deeper than 100 levels"},
        {"nested_objects.json", nested_children(40), "objects nest deeper than 32"},
        {"crowded.json", many_objects(10001), "objects/O: more than 10000 objects in one scene"},
        {"huge_number.json", R"({"objects": [{"name": "A", "pos": [1e400, 0]}]})",
         "number overflow parsing '1e400'"},
    };
    // The include in missing_include.json names this folder, so the path exists but holds no scene
    // text.
    fs::create_directories(root / "scenes" / "parts");
    // An include cycle through children: the include depth must carry on into them.
    write("scenes/cycle_part.json",
          R"({"objects": [{"name": "P", "children": [{"include": "cycle_part.json"}]}]})");
    for (const Case& c : cases) {
        // An empty text stands for a directory with a scene's name, which can be found on disk but
        // not read as a file.
        if (c.text.empty())
            fs::create_directories(root / "scenes" / c.file);
        else
            write(std::string("scenes/") + c.file, c.text);
        expect_load_fails(c.file, c.message);
    }
}

// The size text is pasted into the root tag as attributes. The root counts as an element too,
// which is why 20000 rectangles are reported as 20001 elements.
std::string svg(const std::string& size, int elements = 1) {
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">";
    for (int i = 0; i < elements; ++i) text += "<rect width=\"1\" height=\"1\"/>";
    return text + "</svg>";
}

// Takes the inside of the components array, without its brackets, so several components are passed
// as one comma-separated text.
std::string one_object(const std::string& components, const std::string& size = "[100, 100]") {
    return R"({"objects": [{"name": "O", "size": )" + size + R"(, "components": [)" + components +
           "]}]}";
}

// The separators count towards the length: "word" a million times is 4000000 bytes plus 999999
// separators of 2 bytes, the 5999998 bytes that the long_text case expects.
std::string repeated(const std::string& item, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + item;
    return text;
}

// Valid files of absurd size: each is refused at load, naming the file, the key and the limit,
// within seconds and bounded memory.
TEST_F(BadContent, ContentBeyondALimitFailsTheLoadNamingTheKeyAndTheLimit) {
    fs::create_directories(root / "sprites");
    // The picture is 1 wide and 500 high. Filling a width of 1280 scales it by 1280, so the raster
    // would be 500 * 1280 = 640000 pixels high, although both the file and the drawn size are
    // modest.
    write("sprites/Thin.svg", svg(R"(viewBox="0 0 1 500" width="1" height="500")"));
    // Without width and height the viewBox gives the picture's own size. It is refused for that
    // size even though the object draws it at only 100 x 100.
    write("sprites/Vast.svg", svg(R"(viewBox="0 0 30000 30000")"));
    write("sprites/Busy.svg", svg(R"(viewBox="0 0 10 10")", 20000));
    // Three megabytes of trailing spaces add no elements, so the file size is the only limit this
    // sprite exceeds.
    write("sprites/Heavy.svg", svg(R"(viewBox="0 0 10 10")") + std::string(3 << 20, ' '));
    write("sprites/Dot.svg", svg(R"(viewBox="0 0 10 10")"));
    // Ten includes of itself per level would grow to 10 to the power of 8 reads over eight levels,
    // so the depth limit alone does not bound the work; the limit on files read does.
    write("scenes/self.json",
          R"({"objects": [)" + repeated(R"({"include": "self.json"})", 10) + "]}");
    std::string lines;
    // The doubled backslash leaves an escape for the JSON parser to turn into a line break. 400
    // breaks make 401 lines, the last one empty, and 400 * 5 = 2000 bytes, which just stays within
    // the byte limit so that the line limit is what fails.
    for (int i = 0; i < 400; ++i) lines += "line\\n";
    // Deliberately left open inside the sprite name; each case appends the name, the closing quote
    // and the brace.
    const std::string image = R"({"type": "UiImage", "sprite": ")";
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };
    // In particle_flood each system is acceptable alone: ten reach exactly 10000 particles and the
    // eleventh goes over, so the limit has to be summed over the scene and not checked per
    // component.
    const Case cases[] = {
        {"thin_background.json", one_object(image + R"(Thin"})", "[1280, 720]"),
         "objects/O: UiImage.sprite: sprite 'Thin' drawn at 1280 x 720: a raster of 1280 x "
         "640000 pixels: wider or taller than the limit of 8192 pixels"},
        {"vast_cursor_size.json", one_object(image + R"(Vast"})"),
         "Vast.svg: its own size 30000 x 30000 pixels: wider or taller than the limit of 8192 "
         "pixels"},
        {"busy_sprite.json", one_object(image + R"(Busy"})"),
         "Busy.svg: 20001 elements, more than the limit of 10000 elements"},
        {"heavy_sprite.json", one_object(image + R"(Heavy"})"),
         "Heavy.svg: is larger than the limit of 2 MB"},
        {"particle_systems.json",
         one_object(repeated(R"({"type": "ParticleSystem", "sprite": "Dot"})", 60000)),
         "objects/O.components: 60000 components beyond the limit of 64 components"},
        {"particle_flood.json",
         R"({"objects": [)" +
             repeated(R"({"name": "P", "components": [{"type": "ParticleSystem", "count": 1000}]})",
                      11) +
             "]}",
         "objects/P: ParticleSystem.count: particles in the scene beyond the limit of 10000 "
         "particles"},
        {"include_fan.json", R"({"objects": [{"include": "self.json"}]})",
         "include: more include files read than the limit of 64 files"},
        {"many_lines.json", one_object(R"({"type": "TextLabel", "text": ")" + lines + R"("})"),
         "objects/O: TextLabel.text: 401 lines beyond the limit of 100 lines"},
        {"huge_size.json", one_object(R"({"type": "TextLabel", "text": "x", "size": 1000})"),
         "objects/O: TextLabel.size: text size 1000 beyond the limit of 400 font pixels"},
        {"long_text.json",
         one_object(R"({"type": "TextLabel", "text": ")" + repeated("word", 1000000) + R"("})"),
         "objects/O: TextLabel.text: 5999998 bytes of text beyond the limit of 2000 bytes"},
        {"include_up.json", R"({"objects": [{"include": "../../etc/passwd"}]})",
         "objects: include: '../../etc/passwd' leads out with \"..\""},
        {"include_absolute.json", R"({"objects": [{"include": "/etc/passwd"}]})",
         "objects: include: '/etc/passwd' is not a relative path inside the content folder"},
        {"include_link.json", R"({"objects": [{"include": "parts/outside.json"}]})",
         "objects: include: 'parts/outside.json' leads out of the content folder through a link"},
    };
    // A link inside the content folder that leads out of it.
    const fs::path outside = root.string() + "_outside.json";
    // The target is a valid scene, so the load would succeed if the link were followed; only the
    // check on where the link leads can refuse it.
    std::ofstream(outside) << R"({"objects": [{"name": "Outsider"}]})";
    fs::create_directories(root / "scenes" / "parts");
    fs::create_symlink(outside, root / "scenes" / "parts" / "outside.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(std::string("scenes/") + c.file, c.text);
        expect_load_fails(c.file, c.message);
    }
    // This file lies beside root, where the fixture's destructor does not reach.
    fs::remove(outside);
}

TEST_F(BadContent, AClipBeyondItsLimitsOrAFifoFailsTheLoadNamingTheClip) {
    // All four clips are listed, so each one is refused because of its file and not because its
    // name is unknown.
    write("sounds/sounds.json", R"({"clips": {"long": {}, "huge": {}, "pipe": {}, "away": {}}})");
    // 16-bit mono at 8 Hz: the header claims 400 s of sound in a small file.
    std::string wav = "RIFF";
    // Appends the low byte first, as WAV headers require: 6400 is 0x1900 and becomes 00 19 00 00.
    // The count must not exceed 4, the width of the value.
    auto put = [&wav](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put(36 + 6400, 4);
    wav += "WAVEfmt ";
    // The comma operator runs the calls left to right, so the fields land in header order. 8
    // samples a second of 2 bytes are 16 bytes a second, and 6400 / 16 gives the 400 seconds.
    put(16, 4), put(1, 2), put(1, 2), put(8, 4), put(16, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(6400, 4);
    write("sounds/long.wav", wav + std::string(6400, '\0'));
    {
        // The stream is closed when this statement ends, so the resize below works on a finished
        // file and extends it with zeros.
        std::ofstream(root / "sounds/huge.wav") << "RIFF";
        fs::resize_file(root / "sounds/huge.wav", 40u << 20);  // sparse: 40 MB of nothing
    }
    // Opening a FIFO for reading blocks until a writer appears, and none ever does. The loader has
    // to look at the file type first, or the test would hang here instead of failing.
    ASSERT_EQ(::mkfifo((root / "sounds/pipe.wav").c_str(), 0600), 0);
    fs::create_symlink("/etc/passwd", root / "sounds/away.wav");
    struct Case {
        const char* clip;
        const char* message;
    };
    // The clip "long" appears twice because each load checks one piece of text: first the key and
    // the clip name, then the file and the limit.
    const Case cases[] = {
        {"long", "AudioSource.clip: clip 'long': "},
        {"long", "long.wav: 400 seconds long, beyond the limit of 300 seconds"},
        {"huge", "huge.wav: 40 MB, beyond the limit of 32 MB"},
        {"pipe", "pipe.wav: is not a regular file"},
        {"away", "'away.wav' leads out of the content folder through a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        write("scenes/music.json",
              one_object(std::string(R"({"type": "AudioSource", "clip": ")") + c.clip + "\"}"));
        expect_load_fails("music.json", c.message);
    }
}

TEST_F(BadContent, AFifoInPlaceOfAFileIsRefusedAtOnce) {
    // One FIFO is loaded directly and the other through an include, so both ways of reading a
    // scene file must check the type before opening.
    ASSERT_EQ(::mkfifo((root / "scenes" / "pipe.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((root / "scenes" / "part.json").c_str(), 0600), 0);
    write("scenes/with_pipe.json", R"({"objects": [{"include": "part.json"}]})");
    expect_load_fails("pipe.json", "pipe.json: (file): is not a regular file");
    expect_load_fails("with_pipe.json", "part.json' is not a regular file");
}

TEST_F(BadContent, ABuildIndexNamingAFileOutsideTheContentFolderIsRefused) {
    struct Case {
        const char* file;
        const char* message;
    };
    // Three ways out of the folder: an absolute path, climbing with "..", and a plain name that is
    // a link. The last looks harmless as text and is caught only by resolving it on disk.
    const Case cases[] = {
        {"/etc/passwd",
         "build_index.json: [0].file: '/etc/passwd' is not a relative path inside the content "
         "folder"},
        {"../../../../etc/passwd", "[0].file: '../../../../etc/passwd' leads out with \"..\""},
        {"away.json", "[0].file: 'away.json' leads out of the content folder through a link"},
    };
    fs::create_symlink("/etc/passwd", root / "scenes" / "away.json");
    for (const Case& c : cases) {
        write("scenes/build_index.json",
              std::string(R"([{"index": 0, "name": "x", "file": ")") + c.file + R"("}])");
        ContentLibrary content(root);
        Engine engine(content, game_registry());
        LoadReport report;
        EXPECT_FALSE(engine.read_build_index(root / "scenes" / "build_index.json", report));
        EXPECT_NE(report.text().find(c.message), std::string::npos) << report.text();
    }
}

TEST_F(BadContent, ASpriteLinkLeadingOutAndAClipNamedAsAPathAreProblemsNotContent) {
    fs::create_directories(root / "sprites");
    fs::create_symlink("/etc/passwd", root / "sprites" / "Away.svg");
    write("sounds/sounds.json", R"({"clips": {"../../escape": {}, "fine": {}}})");
    // Links and lists have to be in place before this line, because the library gathers its
    // problems while it is built; no scene is loaded in this test.
    ContentLibrary content(root);
    EXPECT_FALSE(content.has_sprite("Away"));
    EXPECT_FALSE(content.has_sound("../../escape"));
    // No fine.wav exists, so the answer comes from the list alone. It also shows that one bad
    // entry does not discard the others.
    EXPECT_TRUE(content.has_sound("fine"));
    std::string all;
    for (const auto& p : content.problems()) all += p + "\n";
    EXPECT_NE(all.find("Away.svg: (file): 'Away.svg' leads out of the content folder"),
              std::string::npos)
        << all;
    // The three dots are the separator after "clips" followed by the name "../../escape".
    EXPECT_NE(all.find("sounds.json: clips.../../escape: a clip name is a plain file name"),
              std::string::npos)
        << all;
}

TEST_F(BadContent, ASpriteFolderLinkedOutOfTheContentGivesNoSprite) {
    const fs::path away = root.string() + "_away";
    fs::create_directories(away);
    std::ofstream(away / "Lamp.svg") << "<svg/>";
    // Lamp.svg is itself an ordinary file; only the folder above it is a link. A check of the last
    // path component alone would let it through.
    fs::create_directory_symlink(away, root / "sprites");
    ContentLibrary content(root);
    // Removed before the checks, so that a failed ASSERT cannot leave the folder behind. The
    // library has already scanned it by now.
    fs::remove_all(away);
    EXPECT_FALSE(content.has_sprite("Lamp"));
    // Exactly one problem also means that having no sounds.json is not reported. The ASSERT guards
    // the index below.
    ASSERT_EQ(content.problems().size(), 1u);
    EXPECT_NE(content.problems()[0].find("Lamp.svg: (file): 'Lamp.svg' leads out of the content"),
              std::string::npos)
        << content.problems()[0];
}

TEST_F(BadContent, AnIncludeThatIsADirectoryNamesTheIncludeAndSaysSo) {
    fs::create_directories(root / "scenes" / "parts");
    write("scenes/menu.json",
          R"({"objects": [{"name": "Canvas", "children": [{"include": "parts"}]}]})");
    // The full temporary path stands between the two halves of the message, so they are checked by
    // separate loads.
    expect_load_fails("menu.json", "objects/Canvas: include: '");
    expect_load_fails("menu.json", "parts' is a directory, not a file");
}

TEST_F(BadContent, ABrokenBuildIndexListIsAnErrorAndTheListStays) {
    struct Case {
        const char* text;  // nullptr: a directory
        const char* message;
    };
    // The last case has a valid first entry and fails on the second, so entries must not reach the
    // engine's list before the whole file has been checked.
    const Case cases[] = {
        {nullptr, "build_index.json: (file): is a directory, not a file"},
        {R"([{"index": 0, "name": 7, "file": "good.json"}])",
         "build_index.json: [0].name: expects a text"},
        {R"([{"index": 1e30, "file": "good.json"}])",
         "build_index.json: [0].index: expects a whole number"},
        {R"([{"index": 18446744073709551615, "file": "good.json"}])",
         "[0].index: expects a whole number"},
        {R"([{"index": 0, "file": "good.json"}, {"index": 0, "file": "good.json"}])",
         "[1].index: build index 0 listed twice"},
    };
    // One engine serves all cases here, because the point is that its list outlives each failed
    // read.
    ContentLibrary content(root);
    Engine engine(content, game_registry());
    write("scenes/list.json", R"([{"index": 3, "name": "good", "file": "good.json"}])");
    LoadReport good;
    ASSERT_TRUE(engine.read_build_index(root / "scenes/list.json", good)) << good.text();
    for (const Case& c : cases) {
        const fs::path list = root / "scenes" / "build_index.json";
        // The previous case may have left a directory or a file under this name, and a file cannot
        // be written over a directory.
        fs::remove_all(list);
        if (c.text)
            write("scenes/build_index.json", c.text);
        else
            fs::create_directories(list);
        LoadReport report;
        EXPECT_FALSE(engine.read_build_index(list, report)) << c.message;
        EXPECT_NE(report.text().find(c.message), std::string::npos) << report.text();
        // The entry from list.json must be the only one left, neither cleared nor joined by
        // entries of the broken file.
        ASSERT_EQ(engine.build_index().size(), 1u);
        EXPECT_EQ(engine.build_index()[0].name, "good");
    }
}

TEST_F(BadContent, ASoundListThatIsADirectoryIsAProblemAndTheGameGoesOnWithoutSounds) {
    fs::create_directories(root / "sounds" / "sounds.json");
    ContentLibrary content(root);
    ASSERT_EQ(content.problems().size(), 1u);
    EXPECT_NE(content.problems()[0].find("sounds.json: (file): is a directory, not a file"),
              std::string::npos)
        << content.problems()[0];
    // With an unreadable list no clip name is known, yet the library is still built and can be
    // asked.
    EXPECT_FALSE(content.has_sound("click"));
}

TEST_F(BadContent, SettingsTheLogicReadsMustBeGiven) {
    struct Case {
        const char* component;
        const char* message;
    };
    // The first case gives no values at all. The two lever cases each give one of the pair, so
    // each key is proved to be required on its own.
    const Case cases[] = {
        {R"({"type": "Drag_Manager"})",
         "objects/Host: Drag_Manager.values.knife_pos: required value missing for "
         "Drag_Manager.knife_pos"},
        {R"({"type": "Lever_Switch_Script", "values": {"Lever_Down": "Lever_Down"}})",
         "Lever_Switch_Script.values.Lever_Up: required value missing"},
        {R"({"type": "Lever_Switch_Script", "values": {"Lever_Up": "Lever_Up"}})",
         "Lever_Switch_Script.values.Lever_Down: required value missing"},
    };
    for (const Case& c : cases) {
        write(
            "scenes/widget.json",
            std::string(R"({"objects": [{"name": "Host", "components": [)") + c.component + "]}]}");
        expect_load_fails("widget.json", c.message);
    }
}

}  // namespace
}  // namespace ge::testing
