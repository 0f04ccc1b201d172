/*
 * Measures an SVG by scanning its text, without a full XML parse. The file is read under a size
 * limit, then its start tags are counted, and last its own size is taken from the root tag and
 * tested as a raster. The first failure fills the problem text and ends the check. Unknown sizes
 * are {0, 0} throughout, which SpriteFacts::aspect turns into 1.
 */
#include "platform/sprite_file.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/content_file.h"
#include "platform/content_limits.h"

namespace ge {
namespace {

// Start tags: '<' and a letter (comments, declarations and end tags are not elements).
long elements_in(const std::string& svg) {
    long n = 0;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty string.
    for (std::size_t i = 0; i + 1 < svg.size(); ++i)
        if (svg[i] == '<' && std::isalpha(static_cast<unsigned char>(svg[i + 1]))) ++n;
    return n;
}

// The text of attribute `name` in the root <svg ...> tag, if given.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    // Walks every occurrence of the name, since it may be part of another: a search for width
    // passes over stroke-width, where the character before it is a hyphen and not a space.
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels ("120", "120px", "3in", ...); 0 for none, a percentage or garbage.
double pixels(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // Written as !(v > 0) so that NaN is refused along with zero and negative numbers.
    if (end == begin || !(v > 0)) return 0;
    static const std::map<std::string, double> per_unit = {
        {"", 1},           {"px", 1},         {"pt", 4.0 / 3}, {"pc", 16},
        {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    // The text after the number must be a known unit: "3in" gives 3 * 96 = 288, while "50%" finds
    // no entry and gives 0.
    auto it = per_unit.find(unit);
    return it == per_unit.end() ? 0 : v * it->second;
}

// Its own size: width and height, else the view box's.
Vec2 own_size(const std::string& svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return {};
    const std::size_t close = svg.find('>', open);
    // The search for attributes stays within the root tag, so a width on an inner element is not
    // taken for the image's. Without a closing '>' it stops after 4096 characters.
    const std::string tag = svg.substr(open, close == std::string::npos ? 4096 : close - open);
    double w = pixels(attribute(tag, "width").value_or(""));
    double h = pixels(attribute(tag, "height").value_or(""));
    if (auto box = attribute(tag, "viewBox"); box && (w <= 0 || h <= 0)) {
        double v[4] = {0, 0, 0, 0};
        const char* p = box->c_str();
        for (double& x : v) {
            char* end = nullptr;
            x = std::strtod(p, &end);
            // When strtod finds no number, end equals p, so the pointer stays put and the
            // remaining values become 0. "0 0 200 100" yields a width of 200 and a height of 100.
            p = end;
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        }
        if (w <= 0) w = v[2];
        if (h <= 0) h = v[3];
    }
    // Both sides or nothing: a single known side would give no usable proportions.
    if (!(w > 0) || !(h > 0)) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

SpriteFacts inspect_sprite_text(const std::string& svg, const std::string& label) {
    SpriteFacts facts;
    if (svg.empty()) {
        // An empty file is flagged, not reported as a problem, so callers can tell it from a
        // broken one.
        facts.empty = true;
        return facts;
    }
    if (const long n = elements_in(svg); kLimits.svg_elements.exceeded_by(n)) {
        facts.problem = label + ": " + std::to_string(n) + " elements, more than the limit of " +
                        kLimits.svg_elements.text();
        return facts;
    }
    facts.size = own_size(svg);
    if (std::string raster = raster_problem(facts.size.x, facts.size.y); !raster.empty())
        facts.problem = label + ": its own size " + raster;
    return facts;
}

SpriteFacts inspect_sprite_file(const std::filesystem::path& file) {
    std::string svg;
    FileError error;
    if (!read_text_file(file, svg, error, kLimits.sprite_file)) {
        SpriteFacts facts;
        facts.problem = file.string() + ": " + error.message;
        return facts;
    }
    return inspect_sprite_text(svg, file.string());
}

Vec2 covering_raster(float aspect, Vec2 drawn) {
    if (!(aspect > 0) || drawn.x <= 0 || drawn.y <= 0) return drawn;
    // The side that already fills the box is kept and the other grows. With aspect 2, a 300x100
    // box gives 300x150, and a 100x100 box gives 200x100.
    const bool wide = drawn.x / drawn.y >= aspect;
    return wide ? Vec2{drawn.x, drawn.x / aspect} : Vec2{drawn.y * aspect, drawn.y};
}

}  // namespace ge
