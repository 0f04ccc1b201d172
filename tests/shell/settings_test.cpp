// The settings file: every id and link is read from it, and every problem is one logged line
// naming the file and the key.

#include <filesystem>
#include <fstream>
#include <optional>

#include "shell/shell_settings.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Checks what the settings reader returns for good, broken and absent values, and the exact line
// it logs for a problem. The fixture supplies a temporary file path and a log of its own, so these
// tests need no engine. Each test puts a file or a directory at that path, builds a reader on it,
// asks for keys and then compares both the values and the log. The last two tests use a real
// engine instead: one reads the game's own settings, the other follows a bad link through a
// component to the host.
class SettingsFile : public ::testing::Test {
  protected:
    std::filesystem::path file = temp_path("settings.json");
    void write(const char* text) { std::ofstream(file) << text; }
    void TearDown() override { std::filesystem::remove(file); }
    ge::DebugLog log;
};

TEST_F(SettingsFile, ProblemsAreLoggedWithTheFileAndTheKeyAndGiveNothing) {
    struct Row {
        const char* content;  // nullptr: no file
        const char* key;
        const char* problem;  // after "FILE: KEY: "; empty: no problem
        std::optional<std::string> value;
    };
    // The rows go from a good link through an unreadable file, a wrong top level and a wrong type
    // to text that is no acceptable link. The javascript row needs the R"j( delimiter because its
    // text contains )" and would end a plain raw string early.
    const Row rows[] = {
        {R"({"links": {"home": "https://studio.example/"}})", "links.home", "",
         "https://studio.example/"},
        {nullptr, "links.home", "the settings file cannot be read", std::nullopt},
        {R"({"links": {"home": )", "links.home", "the settings file is not valid JSON",
         std::nullopt},
        {R"(["https://studio.example/"])", "links.home", "the settings file is not a JSON object",
         std::nullopt},
        {R"({"links": {}})", "links.home", "missing", std::nullopt},
        {R"({"links": "https://studio.example/"})", "links.home", "missing", std::nullopt},
        {R"({"links": {"home": 7}})", "links.home", "expects a text", std::nullopt},
        {R"({"links": {"home": ""}})", "links.home", "expects a text that is not empty",
         std::nullopt},
        {R"j({"links": {"home": "javascript:alert(1)"}})j", "links.home",
         "expects an http or https link", std::nullopt},
        {R"({"links": {"home": "https://a.example/ && rm -rf ~"}})", "links.home",
         "expects an http or https link", std::nullopt},
    };
    for (const Row& row : rows) {
        log.clear();
        // The row without content needs the path to be empty, and the file of the row before would
        // still be there.
        std::filesystem::remove(file);
        if (row.content) write(row.content);
        const ge::ShellSettings settings(file.string(), log);
        EXPECT_EQ(settings.link(row.key), row.value) << (row.content ? row.content : "(no file)");
        // An empty problem text starts with its terminating zero, so this is false for the rows
        // that expect no line.
        if (*row.problem) {
            ASSERT_EQ(log.size(), 1u) << row.problem;
            const std::string start = file.string() + ": " + row.key + ": " + row.problem;
            // Just the beginning is compared, so a message may go on with details after the stated
            // problem.
            EXPECT_EQ(log.lines()[0].rfind(start, 0), 0u) << log.lines()[0];
        } else {
            EXPECT_EQ(log.size(), 0u);
        }
    }
}

TEST_F(SettingsFile, ServiceBehaviourFallsBackToDefaultsAndLogsValuesOfTheWrongKind) {
    // Covers three cases: a value of the wrong type falls back and is logged, a good value wins
    // over the default (4, not 1), and an absent key falls back silently. The single log line
    // below proves the last.
    write(R"({"ad_service": {"banner": {"fills": "yes", "load_frames": 4}}})");
    const ge::ShellSettings settings(file.string(), log);
    EXPECT_TRUE(settings.flag("ad_service.banner.fills", true));
    EXPECT_EQ(settings.whole("ad_service.banner.load_frames", 1), 4);
    EXPECT_EQ(settings.whole("ad_service.rewarded.load_frames", 1), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.lines()[0], file.string() + ": ad_service.banner.fills: expects true or false");
}

TEST_F(SettingsFile, ADirectoryInPlaceOfTheFileIsOneProblemNotACrash) {
    // A directory can exist at the path and still not be readable as text, so it gets a message of
    // its own, different from the one for a missing file.
    std::filesystem::create_directories(file);
    const ge::ShellSettings settings(file.string(), log);
    EXPECT_EQ(settings.link("links.home"), std::nullopt);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.lines()[0],
              file.string() + ": links.home: the settings file is a directory, not a file");
    std::filesystem::remove_all(file);
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsReportedOnceEvenWhereValuesFallBack) {
    std::filesystem::create_directories(file);
    const ge::ShellSettings settings(file.string(), log);
    EXPECT_TRUE(settings.flag("ad_service.banner.fills", true));
    EXPECT_EQ(settings.whole("ad_service.banner.load_frames", 3), 3);
    // Two keys were asked, but the fault lies in the file, so it is reported once, under the key
    // that was asked first.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.lines()[0], file.string() +
                                  ": ad_service.banner.fills: the settings file is a directory, "
                                  "not a file");
    std::filesystem::remove_all(file);
}

TEST_F(SettingsFile, WholeNumbersOutOfRangeFallBackAndAreLogged) {
    // The values are the largest unsigned 64-bit number, the smallest signed 64-bit one, one more
    // than the largest 32-bit int, a whole number far beyond any integer type, and a fraction. The
    // fraction gets the other message, since 1e300 is whole but too large while 2.5 is not whole
    // at all.
    for (const char* value :
         {"18446744073709551615", "-9223372036854775808", "2147483648", "1e300", "2.5"}) {
        log.clear();
        write(
            (std::string(R"({"ad_service": {"banner": {"load_frames": )") + value + "}}}").c_str());
        // A new reader for each value, made after the file is written, so nothing carries over
        // from the value before.
        const ge::ShellSettings settings(file.string(), log);
        EXPECT_EQ(settings.whole("ad_service.banner.load_frames", 3), 3) << value;
        ASSERT_EQ(log.size(), 1u) << value;
        EXPECT_EQ(log.lines()[0],
                  file.string() + ": ad_service.banner.load_frames: " +
                      (value == std::string("2.5") ? "expects a whole number"
                                                   : "expects a whole number in range"));
    }
}

TEST_F(ShellTest, TheGamesSettingsFileHoldsEveryIdAndLink) {
    const ge::ShellSettings settings(engine);
    for (const char* key : {"ads.fixed_banner_unit_id", "ads.full_width_banner_unit_id",
                            "ads.rewarded_unit_id", "push.app_id"})
        EXPECT_TRUE(settings.text(key)) << key;
    // The ads are our own service's test units, never a real ad network's.
    for (const char* key :
         {"ads.fixed_banner_unit_id", "ads.full_width_banner_unit_id", "ads.rewarded_unit_id"})
        EXPECT_EQ(settings.text(key).value_or("").rfind("great-escape/", 0), 0u) << key;
    // Asked through link() and not text(), so each must also pass the http or https check.
    for (const char* key : {"links.walkthrough", "links.home", "links.Moon_Harbor",
                            "links.Prism_Drift", "links.Stone_Kite"})
        EXPECT_TRUE(settings.link(key)) << key;
    // Values alone could be right while something was still reported, so the log must be empty
    // too.
    EXPECT_EQ(engine.log().size(), 0u);
}

TEST_F(ShellTest, AButtonWhoseLinkSettingIsBrokenOpensNothingAndSaysWhy) {
    // A content folder of its own lets the test use a broken settings file without touching the
    // game's.
    const auto root = temp_path("content");
    std::filesystem::create_directories(root);
    std::ofstream(root / "settings.json") << R"({"links": {"Moon_Harbor": "file:///etc/passwd"}})";
    ge::ContentLibrary other(root);
    // Shares the session's registry, so the component type in the scene below is known to this
    // second engine. The library is declared first and so outlives the engine that uses it.
    ge::Engine e(other, session.registry());
    ge::LoadReport report;
    ASSERT_TRUE(e.load_scene_text(
        R"({"objects": [{"name": "L", "components": [{"type": "next_Games_Link"}]}]})", "links",
        report))
        << report.text();
    auto* links = e.scene()->find("L")->components().front().get();
    // The first link is present but uses the file scheme; the second has no entry in the file. The
    // two calls thus reach different messages.
    for (const char* operation : {"Moon_Harbor", "Prism_Drift"}) e.call(*links, operation);
    EXPECT_TRUE(e.headless_host().requests.empty());
    const std::string file = (root / "settings.json").string();
    // The whole log is compared, in call order, so loading the scene must add no line and each
    // press exactly one.
    EXPECT_EQ(e.log().lines(),
              (std::vector<std::string>{file + ": links.Moon_Harbor: expects an http or https link",
                                        file + ": links.Prism_Drift: missing"}));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace shell_test
