// Play-script text to commands. Every line is checked; each malformed line is one error.

#include <cmath>
#include <cstdlib>

#include "platform/content_file.h"
#include "platform/number_text.h"
#include "play_text/play_text.h"

namespace ge::play {
namespace {

struct Token {
    std::string text;
    // Kept because a quoted word is never a keyword: `tap "slot"` taps an object named slot, while
    // `tap slot Key` taps the slot showing Key.
    bool quoted = false;
};

// A line's words: bare words split at blanks, "quoted words" with \" and \\ escapes;
// '#' outside quotes starts a comment (`code_end` is where). Returns an error, empty when fine.
std::string tokenize(std::string_view line, std::vector<Token>& out, std::size_t& code_end) {
    std::size_t i = 0;
    code_end = line.size();
    // The carriage return counts as blank because parse_script() splits only at line feeds; a CRLF
    // file would otherwise have it stuck to the last word of a line.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        char c = line[i];
        if (blank(c)) {
            ++i;
            continue;
        }
        // Reached at the start of a word and also after a bare word that stopped at the hash, so
        // `tap Door#x` is `tap Door` plus a comment.
        if (c == '#') {
            code_end = i;
            break;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // Only an escaped quote or backslash is shortened; a backslash before anything
                // else stays in the text. A quote after a lone backslash doesn't close the word.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    q = line[i++];
                token.text += q;
            }
            if (!closed) return "unterminated quote";
            // The index is just past the closing quote here. `"a"b` is refused instead of being
            // split into two words, while a comment may follow directly.
            if (i < line.size() && !blank(line[i]) && line[i] != '#')
                return "text right after the closing quote of " + in_quotes(token.text);
        } else {
            std::size_t begin = i;
            while (i < line.size() && !blank(line[i]) && line[i] != '#') {
                if (line[i] == '"') {
                    // Only for the message, which shows the word up to the next blank. If there is
                    // none, substr() cuts the oversized length at the end of the line.
                    std::size_t stop = line.find_first_of(" \t", i);
                    return "stray quote in " + std::string(line.substr(begin, stop - begin));
                }
                token.text += line[i++];
            }
        }
        // A quoted empty word is pushed too, so "" counts as an argument that is present but
        // empty.
        out.push_back(std::move(token));
    }
    return {};
}

// A plain decimal ("2.5", "-200", "1e3"); strtod alone would also take spaces, '+' and hex.
bool parse_number(const std::string& word, double& value) {
    // The character set keeps out what strtod would accept beyond plain decimals, such as inf, nan
    // and 0x10. It has no plus sign, so 1e+3 is refused as well.
    if (word.empty() || word.find_first_not_of("0123456789.-eE") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // The whole word must be used up: 1-2 stops after the 1 and fails. 1e999 overflows to infinity
    // and fails the finite test.
    return end == word.c_str() + word.size() && std::isfinite(value);
}

// Walks the words of one line. The first failure is kept as the line's error; after it
// there are no more words, reads give an empty word or zero, and the line's command is dropped.
class Words {
  public:
    explicit Words(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    // The command word, which prefixes messages about the rest of the line.
    void set_verb(std::string verb) { verb_ = std::move(verb); }

    void fail(const std::string& message) {
        // Later failures are often mere results of the first, so they are ignored. This lets the
        // parsing code read on without checking after each word.
        if (failed_) return;
        failed_ = true;
        // The prefix is fixed at the moment of failure: `wait` alone gives "wait: missing
        // seconds".
        error_ = verb_.empty() ? message : verb_ + ": " + message;
    }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

    // Also true after a failure, which ends loops over the remaining words and makes at() match
    // nothing. Code that indexes tokens_ must ask this first.
    bool done() const { return failed_ || pos_ >= tokens_.size(); }
    // The next word is this bare keyword.
    bool at(std::string_view keyword) const {
        return !done() && !tokens_[pos_].quoted && tokens_[pos_].text == keyword;
    }
    // Consumes a word and returns a reference into tokens_, which doesn't change after
    // construction, so a caller may hold it while taking more words. On failure it refers to a
    // shared empty token instead.
    const Token& take(const std::string& what) {
        static const Token none;
        if (done()) {
            fail("missing " + what);
            return none;
        }
        return tokens_[pos_++];
    }
    std::string name(const std::string& what) { return take(what).text; }
    double number(const std::string& what) {
        const Token& t = take(what);
        double value = 0;
        if (failed_) return 0;
        // Quoted numbers are refused: `wait "2"` is an error.
        if (t.quoted || !parse_number(t.text, value)) {
            fail(what + " must be a number, not " + in_quotes(t.text));
            return 0;
        }
        return value;
    }
    // A number that must also lie in [low, high].
    double number_in(const std::string& what, double low, double high) {
        const double value = number(what);
        // Both ends are allowed. After a failed read the value is 0, and a second complaint about
        // it would be dropped by fail().
        if (value < low || value > high) {
            fail(what + " must lie from " + number_text(low) + " to " + number_text(high));
            return 0;
        }
        return value;
    }
    // A canvas position or offset in pixels: `what` is "x offset", "x of the start", ...
    Vec2 pixels(const std::string& x_what, const std::string& y_what) {
        // Each read moves on to the next word, so x must be read before y. The limit applies to
        // both signs, from -10000 to 10000.
        const double x = number_in(x_what, -kFarthestPixels, kFarthestPixels);
        const double y = number_in(y_what, -kFarthestPixels, kFarthestPixels);
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // Refuses leftover words, so `quit now` fails with `quit: unexpected "now"`. After an earlier
    // failure it does nothing, because done() is then true.
    void finish() {
        if (!done()) fail("unexpected " + in_quotes(tokens_[pos_].text));
    }

  private:
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    std::string verb_;
    bool failed_ = false;
    std::string error_;  // with the command word in front
};

using ConditionKind = Condition::Kind;

// Condition keyword, its kind and whether it names an object.
struct ConditionWord {
    std::string_view word;
    ConditionKind kind;
};
// A new condition needs a row here, a case in parse_condition() and one in describe().
constexpr ConditionWord kConditionWords[] = {
    {"log", ConditionKind::log},           {"shown", ConditionKind::shown},
    {"hidden", ConditionKind::hidden},     {"interactable", ConditionKind::interactable},
    {"text", ConditionKind::text},         {"sprite", ConditionKind::sprite},
    {"angle", ConditionKind::angle},       {"slots", ConditionKind::slots},
    {"scene", ConditionKind::scene},       {"time-scale", ConditionKind::time_scale},
    {"tint", ConditionKind::tint},         {"sound", ConditionKind::sound},
    {"focused", ConditionKind::focused},   {"held", ConditionKind::held},
    {"answered", ConditionKind::answered},
};

// Takes just the words its condition needs and leaves the rest to the caller, whose finish()
// refuses extras. Only `slots` reads to the end of the line.
Condition parse_condition(Words& words) {
    Condition c;
    // One `not` is accepted; a second would be looked up as a condition and fail as unknown.
    if (words.at("not")) {
        words.take("not");
        c.negated = true;
    }
    const Token& word = words.take("condition");
    const ConditionWord* found = nullptr;
    for (const auto& row : kConditionWords)
        if (!word.quoted && word.text == row.word) found = &row;
    // With no word left, take() has already recorded "missing condition", and that message stays
    // because fail() keeps the first.
    if (!found) {
        words.fail("unknown condition " + in_quotes(word.text));
        return c;
    }
    c.kind = found->kind;
    switch (c.kind) {
        case ConditionKind::log:
            c.text = words.name("log line");
            break;
        case ConditionKind::shown:
        case ConditionKind::hidden:
        case ConditionKind::interactable:
            c.name = words.name("object name");
            break;
        case ConditionKind::focused:  // an object, or `slot SPRITE`: the slot showing it
            // An object that is itself called slot must be quoted: `focused "slot"`.
            if (words.at("slot")) {
                words.take("slot");
                c.text = words.name("sprite name of the slot");
            } else {
                c.name = words.name("object name");
            }
            break;
        case ConditionKind::held:
            c.text = words.name("sprite name");
            break;
        case ConditionKind::text:
            c.name = words.name("object name");
            c.text = words.name("text");
            break;
        case ConditionKind::sprite:
            c.name = words.name("object name");
            c.text = words.name("sprite name");
            break;
        case ConditionKind::angle:
            c.name = words.name("object name");
            c.number = words.number("angle");
            break;
        case ConditionKind::slots:
            // Zero words are fine and give an empty list. A failure ends the loop too, through
            // done().
            while (!words.done()) {
                const bool blank = words.at("-");  // a bare - is a blank slot; "-" is a sprite
                // The comma expression consumes the dash and then yields the empty string that
                // marks a blank slot.
                c.slots.push_back(blank ? (words.take("-"), std::string())
                                        : words.name("sprite name"));
            }
            break;
        case ConditionKind::scene:
            c.text = words.name("scene");
            break;
        case ConditionKind::sound:
            c.text = words.name("clip name");
            break;
        case ConditionKind::time_scale:
            c.number = words.number("time scale");
            break;
        case ConditionKind::answered:
            break;
        case ConditionKind::tint: {
            c.name = words.name("object name");
            const char* channels[] = {"red", "green", "blue", "alpha"};
            for (int i = 0; i < 4; ++i) {
                // Once a channel fails, the remaining reads return 0 and the loop simply runs out.
                // The value is from 0 to 255 in every case, so the cast below can't overflow.
                const double v = words.number_in(channels[i], 0, 255);
                // Refuses fractions such as 127.5, which the cast would otherwise cut to 127
                // unnoticed.
                if (v != std::trunc(v))
                    words.fail(std::string(channels[i]) + " must be a whole number");
                c.rgba[i] = static_cast<int>(v);
            }
            break;
        }
    }
    return c;
}

// Screenshots stay inside the screenshot folder: a script cannot name a path outside it.
void check_screenshot_path(Words& words, const std::string& file) {
    std::filesystem::path path(file);
    bool inside = !path.empty() && path.is_relative() && !path.has_root_name();
    // Compares whole path parts: `a..b.png` passes, while `shots/../a.png` is refused even though
    // it would end up inside the folder. The check works on the text alone and doesn't touch the
    // disk.
    for (const auto& part : path)
        if (part == "..") inside = false;
    if (!inside)
        words.fail("file " + in_quotes(file) +
                   " must be a relative path inside the screenshot folder");
}

using CommandKind = Command::Kind;

// Tap, press and key may end with `until CONDITION`.
void parse_until(Words& words, Command& command) {
    // The part is optional: without the keyword `until` stays unset, and any other word left over
    // is reported by finish().
    if (words.at("until")) {
        words.take("until");
        command.until = parse_condition(words);
    }
}

// Reads one whole line: the command word picks a branch, the branch takes its arguments, and
// finish() refuses extras. Only the form is checked; whether a named scene, object, operation or
// key exists isn't known here. On failure the returned command is incomplete, so callers must ask
// words.failed() before using it.
Command parse_command(Words& words) {
    Command command;
    const Token& word = words.take("command");
    // A quoted command word becomes an empty verb, which matches no branch and ends as an unknown
    // command.
    const std::string verb = word.quoted ? std::string() : word.text;
    words.set_verb(verb);
    if (verb == "try") {
        if (words.done()) {
            words.fail("missing command");
            return command;
        }
        // Refusing a second `try` keeps the recursion below to one level.
        if (words.at("try")) {
            words.fail("cannot be nested");
            return command;
        }
        // The inner call reads the rest of the line, finish() included, and sets its own verb, so
        // `try tap` fails with "tap: missing object name".
        command = parse_command(words);
        // Must come after the inner call, whose result replaces the whole command.
        command.attempt = true;
        return command;
    }
    if (verb == "scene") {
        command.kind = CommandKind::scene;
        command.target = words.name("build index or scene name");
    } else if (verb == "tap") {
        // The bare words `slot` and `at` choose the other forms, so objects with these names have
        // to be quoted.
        if (words.at("slot")) {
            words.take("slot");
            command.kind = CommandKind::tap_slot;
            command.target = words.name("sprite name of the slot");
        } else if (words.at("at")) {
            words.take("at");
            command.kind = CommandKind::tap_at;
            command.point = words.pixels("x", "y");
        } else {
            command.kind = CommandKind::tap;
            command.target = words.name("object name");
        }
        parse_until(words, command);
    } else if (verb == "press") {
        command.kind = CommandKind::press;
        command.target = words.name("operation name");
        parse_until(words, command);
    } else if (verb == "drag" && words.at("from")) {
        // This branch has to stand before the general `drag`, which would take `from` as a sprite
        // name. A quoted "from" still goes there.
        words.take("from");
        command.kind = CommandKind::drag_from;
        command.point = words.pixels("x of the start", "y of the start");
        if (!words.at("to")) {
            words.fail("needs `to X Y` after the start");
            return command;
        }
        words.take("to");
        command.end = words.pixels("x of the end", "y of the end");
    } else if (verb == "drag") {
        // The target comes first in both remaining forms, so the kind is settled only once `to` or
        // `by` is seen: `drag Key to Door` or `drag Key by 40 -10`.
        command.target = words.name("sprite name of the slot");
        if (words.at("to")) {
            words.take("to");
            command.kind = CommandKind::drag_to;
            command.to = words.name("object name after to");
        } else if (words.at("by")) {
            words.take("by");
            command.kind = CommandKind::drag_by;
            command.offset = words.pixels("x offset", "y offset");
        } else {
            words.fail("needs `to OBJECT` or `by DX DY` after the sprite name");
        }
    } else if (verb == "wait") {
        // `wait 2` and `wait until shown Door` share the verb; the bare keyword decides which kind
        // it is.
        if (words.at("until")) {
            words.take("until");
            command.kind = CommandKind::wait_until;
            command.condition = parse_condition(words);
        } else {
            command.kind = CommandKind::wait;
            command.seconds = words.number("seconds");
            if (command.seconds < 0) words.fail("seconds must not be negative");
            // The message spells out the value of kLongestWait, so the two must be changed
            // together. Exactly 3600 is allowed, as is 0.
            if (command.seconds > kLongestWait)
                words.fail("seconds must be at most 3600 (an hour)");
        }
    } else if (verb == "seek") {
        command.kind = CommandKind::seek;
        command.target = words.name("object or operation name");
    } else if (verb == "expect") {
        command.kind = CommandKind::expect;
        command.condition = parse_condition(words);
    } else if (verb == "key") {
        command.kind = CommandKind::key;
        command.target = words.name("key name");
        parse_until(words, command);
    } else if (verb == "resume") {
        command.kind = CommandKind::resume;
        command.target = words.name("scene name");
    } else if (verb == "quit") {
        command.kind = CommandKind::quit;
    } else if (verb == "follow") {
        if (!words.at("hints")) {
            words.fail("needs `hints`");
            return command;
        }
        words.take("hints");
        command.kind = CommandKind::follow_hints;
    } else if (verb == "screenshot") {
        command.kind = CommandKind::screenshot;
        command.target = words.name("file name");
        if (!words.failed()) check_screenshot_path(words, command.target);
    } else {
        // Clears the prefix, so the message reads `unknown command "foo"` without repeating the
        // word in front.
        words.set_verb({});
        words.fail("unknown command " + in_quotes(word.text));
        return command;
    }
    // Shared by all branches that haven't returned early; a new command gets its check for extra
    // words here.
    words.finish();
    return command;
}

// Expects the line already cut at its comment: `  tap Door  # note` arrives without the note and
// becomes `tap Door`. A line of blanks gives an empty string.
std::string trimmed_source(std::string_view line) {
    std::size_t end = line.find_last_not_of(" \t\r");
    std::size_t begin = line.find_first_not_of(" \t");
    if (end == std::string_view::npos) return {};
    return std::string(line.substr(begin, end - begin + 1));
}

}  // namespace

std::string ParseError::text() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

// Goes through the text line by line and collects errors instead of stopping at the first.
// Well-formed lines are still added to the script when others fail, so callers must ask ok()
// before running it.
ParseResult parse_script(std::string_view text, const std::string& file) {
    ParseResult result;
    result.script.file = file;
    int number = 0;
    std::size_t start = 0;
    // The equality lets the loop see the piece after a final line feed, or an empty text, as one
    // blank line that is then skipped. After the last line, start is size + 1, which ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counts blank, comment and malformed lines too, so numbers in messages agree with a text
        // editor.
        ++number;

        std::vector<Token> tokens;
        std::size_t code_end = 0;
        std::string error = tokenize(line, tokens, code_end);
        if (!error.empty()) {
            result.errors.push_back({file, number, error});
            continue;
        }
        // Blank and comment-only lines give no command and no error.
        if (tokens.empty()) continue;
        Words words(std::move(tokens));
        Command command = parse_command(words);
        if (words.failed()) {
            result.errors.push_back({file, number, words.error()});
            continue;
        }
        // Line and source are set here, on the finished command, because the `try` branch replaces
        // its command as a whole and would lose anything set earlier.
        command.line = number;
        // code_end leaves out the comment, while a hash inside quotes stays part of the source.
        command.source = trimmed_source(line.substr(0, code_end));
        result.script.commands.push_back(std::move(command));
    }
    return result;
}

ParseResult load_script(const std::filesystem::path& file) {
    std::string text;
    FileError error;
    if (!read_text_file(file, text, error)) {
        ParseResult result;
        result.script.file = file.string();
        // The comparison needs the exact wording that read_text_file() reports for an absent file;
        // if that changes, the general form is used. Other messages are joined after "it", so they
        // must read on from there.
        result.errors.push_back({file.string(), 0,
                                 error.message == "cannot be read (no such file)"
                                     ? "cannot read the script"
                                     : "cannot read the script: it " + error.message});
        return result;
    }
    return parse_script(text, file.string());
}

}  // namespace ge::play
