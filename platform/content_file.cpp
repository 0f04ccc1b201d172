#include "platform/content_file.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

namespace ge {

bool read_text_file(const std::filesystem::path& file, std::string& text, FileError& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = {"(file)", "cannot be read (no such file)"};
        return false;
    }
    if (fs::is_directory(status)) {
        error = {"(file)", "is a directory, not a file"};
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = {"(file)", "is not a regular file"};
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxContentFileBytes) {
        error = {"(file)", ec ? "cannot be read" : "is larger than 64 MB"};
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                       &std::fclose);
    if (!in) {
        error = {"(file)", "cannot be read"};
        return false;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), in.get());
    if (got != text.size() || std::ferror(in.get())) {
        error = {"(file)", "cannot be read"};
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
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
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

}  // namespace

bool parse_json(std::string_view text, nlohmann::json& doc, FileError& error) {
    if (nests_too_deeply(text)) {
        error = {"(top)", "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
        return false;
    }
    try {
        doc = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = {"byte " + std::to_string(e.byte), "not valid JSON"};
    } catch (const nlohmann::json::exception& e) {
        error = {"(top)", "not valid JSON: " + plain_message(e.what())};
    }
    return false;
}

bool read_json_file(const std::filesystem::path& file, nlohmann::json& doc, FileError& error) {
    std::string text;
    return read_text_file(file, text, error) && parse_json(text, doc, error);
}

}  // namespace ge
