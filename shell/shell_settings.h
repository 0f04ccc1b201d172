#pragma once
// The game's settings file, content/settings.json: ad unit ids, the push application id, the
// link targets and how the game's own ad and push services behave. Read afresh each time; every
// problem is one debug-log line naming the file and the key.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ge {

class DebugLog;
class Engine;
class JsonReader;

class ShellSettings {
  public:
    explicit ShellSettings(Engine& engine);
    ShellSettings(std::string file, DebugLog& log);
    ~ShellSettings();

    // Required values ("links.walkthrough"): nothing, and one logged line, when missing or wrong.
    std::optional<std::string> text(std::string_view key) const;
    // A text that must be an http or https link without spaces or control characters.
    std::optional<std::string> link(std::string_view key) const;

    // Optional values: the fallback when absent; logged when present but of the wrong kind.
    bool flag(std::string_view key, bool fallback) const;
    int whole(std::string_view key, int fallback) const;
    double number(std::string_view key, double fallback) const;
    std::string text_or(std::string_view key, std::string fallback) const;

    const std::string& file() const { return file_; }

  private:
    const nlohmann::json* find(std::string_view key) const;
    void problem(std::string_view key, std::string_view message) const;
    // Reads a value in the checked reader's wording, its problems logged as problem() does.
    JsonReader reader() const;

    std::string file_;
    DebugLog* log_;
    std::unique_ptr<nlohmann::json> json_;  // null when the file cannot be read or parsed
    std::string unreadable_;                // why not
    bool exists_ = false;                   // a file (or a folder) is there at all
    mutable bool told_ = false;  // a value with a fallback has reported the unreadable file
};

}  // namespace ge
