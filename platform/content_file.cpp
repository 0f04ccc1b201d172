/*
 * Reads content from disk and reports failures as a place and a message instead of throwing them.
 * read_json_file() chains the two main steps: read_text_file() loads a regular file within a size
 * limit, then parse_json() checks the nesting and builds the document. path_inside() is separate:
 * it joins a relative path to a folder and checks that the result, links included, stays under the
 * root.
 */
#include "platform/content_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace ge {

namespace {

// Closes the descriptor on every way out.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool read_text_file(const std::filesystem::path& file, std::string& text, FileError& error,
                    const ContentLimit& limit) {
    // Non-blocking, so a FIFO's open returns at once; its type then refuses it.
    OpenFile in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (in.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            error = {"(file)", "cannot be read (no such file)"};
        else if (errno == ENXIO)
            error = {"(file)", "is not a regular file"};
        else
            error = {"(file)", std::string("cannot be read (") + std::strerror(errno) + ")"};
        return false;
    }
    // Asks about the open descriptor, not the path, so the type and size checked belong to the
    // very file read below, even if the path is replaced meanwhile.
    if (::fstat(in.fd, &info) != 0) {
        error = {"(file)", "cannot be read"};
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = {"(file)", "is a directory, not a file"};
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = {"(file)", "is not a regular file"};
        return false;
    }
    if (limit.exceeded_by(info.st_size)) {
        error = {"(file)", "is larger than the limit of " + limit.text()};
        return false;
    }
    // The size measured above fixes how much is read: bytes appended later are ignored, and a file
    // that shrinks meanwhile ends the loop early and fails the count below. An empty file skips
    // the loop and succeeds with empty text.
    text.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(in.fd, text.data() + got, text.size() - got);
        // A signal interrupted the read before any byte arrived, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got != text.size()) {
        error = {"(file)", "cannot be read"};
        return false;
    }
    return true;
}

bool path_inside(const std::filesystem::path& root, const std::filesystem::path& folder,
                 const std::string& relative, std::filesystem::path& out, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path given(relative);
    if (relative.empty() || given.is_absolute() || given.has_root_name() ||
        given.has_root_directory()) {
        error = "'" + relative + "' is not a relative path inside the content folder";
        return false;
    }
    // Refuses any ".." part, even one that would stay inside, such as "a/../b".
    for (const auto& part : given)
        if (part == "..") {
            error = "'" + relative + "' leads out with \"..\"";
            return false;
        }
    // Set before the link check, so out may hold a refused path; use it only when the result is
    // true.
    out = folder / given;
    // Links are followed as far as they exist: wherever they lead must lie inside too.
    std::error_code ec;
    // The root is resolved too, so a content folder that is itself reached through a link compares
    // like with like.
    const fs::path real_root = fs::weakly_canonical(root, ec);
    const fs::path real = ec ? fs::path() : fs::weakly_canonical(out, ec);
    if (ec) {
        error = "'" + relative + "' cannot be resolved (" + ec.message() + ")";
        return false;
    }
    // With root /data/content, a link to /data/other gives "../other" and is refused; the root
    // itself gives "." and passes.
    const fs::path inside = real.lexically_relative(real_root);
    if (inside.empty() || *inside.begin() == "..") {
        error = "'" + relative + "' leads out of the content folder through a link";
        return false;
    }
    return true;
}

namespace {

// Depth of [ and { outside strings, so the parser and everything that walks the result stay
// within the stack.
bool nests_too_deeply(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Counts the bracket before comparing, and stops at the first one too deep. In
            // [{"a":"[["}] the depth reaches 2, as the brackets in the string do not count.
            if (kLimits.json_depth.exceeded_by(++depth)) return true;
        } else if (c == ']' || c == '}') {
            // May go below zero on unbalanced text, which is left for the parser to reject.
            --depth;
        }
    }
    return false;
}

// "[json.exception.out_of_range.406] number overflow ..." without the bracketed id.
std::string plain_message(const char* what) {
    std::string message = what;
    if (message.rfind("[json.exception.", 0) == 0)
        if (auto close = message.find("] "); close != std::string::npos)
            message.erase(0, close + 2);
    return message;
}

// Builds the document as nlohmann's own parser does, keeping what went wrong instead of
// throwing it.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  public:
    // The false turns off the base class's throwing; faults reach the overloads below, which
    // record them and return false to stop the parse.
    explicit DocumentBuilder(nlohmann::json& doc) : json_sax_dom_parser(doc, false) {}

    // A syntax error, at its byte.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::parse_error& e) {
        error = {"byte " + std::to_string(e.byte), "not valid JSON"};
        return false;
    }
    // Any other fault, such as a number too large.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        error = {"(top)", "not valid JSON: " + plain_message(e.what())};
        return false;
    }

    FileError error{"(top)", "not valid JSON"};
};

}  // namespace

bool parse_json(std::string_view text, nlohmann::json& doc, FileError& error) {
    if (nests_too_deeply(text)) {
        error = {"(top)", "nests deeper than " + kLimits.json_depth.text()};
        return false;
    }
    // Built apart from doc, so a failed parse leaves the caller's document as it was.
    nlohmann::json parsed;
    DocumentBuilder builder(parsed);
    if (!nlohmann::json::sax_parse(text, &builder)) {
        error = builder.error;
        return false;
    }
    doc = std::move(parsed);
    return true;
}

bool read_json_file(const std::filesystem::path& file, nlohmann::json& doc, FileError& error) {
    std::string text;
    // The parse runs only if the read succeeded, so error describes the first step that failed.
    return read_text_file(file, text, error) && parse_json(text, doc, error);
}

}  // namespace ge
