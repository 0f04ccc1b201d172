/*
 * Loads the settings file once per ShellSettings object and answers lookups by dotted key. The
 * constructor leaves either a JSON object in json_ or a null json_ with the reason in unreadable_,
 * and the getters rely on that pair. They all walk the document through find(), then let the
 * checked reader convert the value and log a wrong kind. Required values report an unreadable file
 * on every call, while values with a fallback report it once per object.
 */
#include "shell/shell_settings.h"

#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "platform/engine.h"
#include "platform/json_reader.h"

namespace ge {

ShellSettings::ShellSettings(Engine& engine)
    : ShellSettings((engine.content().root() / "settings.json").string(), engine.log()) {}

ShellSettings::ShellSettings(std::string file, DebugLog& log) : file_(std::move(file)), log_(&log) {
    nlohmann::json doc;
    FileError error;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and gets reported. Passing ec keeps a failed check from throwing.
    exists_ = std::filesystem::exists(std::filesystem::symlink_status(file_, ec));
    if (!read_json_file(file_, doc, error)) {
        // A problem with the file as a whole uses its message alone; one at a place inside it gets
        // that place added in brackets.
        unreadable_ = "the settings file " +
                      (error.where == "(file)" ? error.message
                                               : "is " + error.message + " (" + error.where + ")");
        return;
    }
    json_ = std::make_unique<nlohmann::json>(std::move(doc));
    if (!json_->is_object()) {
        // Dropping the document keeps the rule that a non-null json_ is an object.
        json_.reset();
        unreadable_ = "the settings file is not a JSON object";
    }
}

// Defined here because the header only forward-declares the JSON type, and the unique_ptr needs it
// complete to delete it.
ShellSettings::~ShellSettings() = default;

void ShellSettings::problem(std::string_view key, std::string_view message) const {
    log_->write(file_ + ": " + std::string(key) + ": " + std::string(message));
}

JsonReader ShellSettings::reader() const {
    return JsonReader(
        [this](const std::string& key, const std::string& message) { problem(key, message); });
}

const nlohmann::json* ShellSettings::find(std::string_view key) const {
    if (!json_) {
        // A file that is there but cannot be read (a folder, broken JSON) is said once, even
        // where every value falls back; a content folder without one stays quiet.
        if (exists_ && !told_) problem(key, unreadable_);
        told_ = true;
        return nullptr;
    }
    const nlohmann::json* at = json_.get();
    std::size_t begin = 0;
    // Each round steps down one part of the key: "links.home" looks up "links", then "home". At
    // the last part dot equals the key's size, so begin passes the end and the loop stops. A
    // missing part, or a parent that is not an object, yields null.
    while (begin <= key.size()) {
        const std::size_t dot = std::min(key.find('.', begin), key.size());
        const std::string part(key.substr(begin, dot - begin));
        if (!at->is_object()) return nullptr;
        auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
        begin = dot + 1;
    }
    return at;
}

std::optional<std::string> ShellSettings::text(std::string_view key) const {
    // Checked before find() so that every required value logs the unreadable file, not just the
    // first.
    if (!json_) {
        problem(key, unreadable_);
        return std::nullopt;
    }
    const nlohmann::json* value = find(key);
    if (!value) {
        problem(key, "missing");
        return std::nullopt;
    }
    std::string out;
    if (!reader().text(*value, std::string(key), out)) return std::nullopt;
    if (out.empty()) {
        problem(key, "expects a text that is not empty");
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> ShellSettings::link(std::string_view key) const {
    auto url = text(key);
    if (!url) return std::nullopt;
    // rfind with position 0 can only match at the start, which makes it a prefix test; it is
    // case-sensitive.
    const bool web = url->rfind("https://", 0) == 0 || url->rfind("http://", 0) == 0;
    bool plain = true;
    // As unsigned char, bytes of 0x80 and above count as large values and pass; a signed char
    // would make them negative and reject them.
    for (unsigned char c : *url) plain = plain && c > 0x20 && c != 0x7f;
    if (!web || !plain) {
        problem(key, "expects an http or https link");
        return std::nullopt;
    }
    return url;
}

bool ShellSettings::flag(std::string_view key, bool fallback) const {
    const nlohmann::json* value = find(key);
    if (!value) return fallback;
    // Starting from the fallback gives the reader a defined value to leave in place when it
    // rejects the setting; the other fallback getters do the same.
    bool out = fallback;
    reader().boolean(*value, std::string(key), out);
    return out;
}

int ShellSettings::whole(std::string_view key, int fallback) const {
    const nlohmann::json* value = find(key);
    if (!value) return fallback;
    int out = fallback;
    reader().number(*value, std::string(key), out);
    return out;
}

double ShellSettings::number(std::string_view key, double fallback) const {
    const nlohmann::json* value = find(key);
    if (!value) return fallback;
    double out = fallback;
    reader().number(*value, std::string(key), out);
    return out;
}

std::string ShellSettings::text_or(std::string_view key, std::string fallback) const {
    const nlohmann::json* value = find(key);
    if (!value) return fallback;
    std::string out = std::move(fallback);
    reader().text(*value, std::string(key), out);
    return out;
}

}  // namespace ge
