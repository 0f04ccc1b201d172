// The draw list's layout is one table: the core's names of an item's fields and kinds
// (draw_export.h) are the page's (page/js/draw_layout.js), in the same order.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/web/core/draw_export.h"

namespace {

const char* kPageTable = GE_SOURCE_DIR "/frontends/web/page/js/draw_layout.js";

// The quoted names of `export const NAME = [...]` in the page's table.
std::vector<std::string> page_list(const std::string& name) {
    std::ifstream in(kPageTable);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::smatch list;
    const std::regex declaration("export const " + name + " = \\[([^\\]]*)\\]");
    if (!std::regex_search(source, list, declaration)) {
        ADD_FAILURE() << kPageTable << ": no list " << name;
        return {};
    }
    std::vector<std::string> names;
    const std::string inside = list[1].str();
    const std::regex quoted("'([a-z_]+)'");
    for (std::sregex_iterator it(inside.begin(), inside.end(), quoted), end; it != end; ++it)
        names.push_back((*it)[1].str());
    return names;
}

template <std::size_t N>
std::vector<std::string> core_list(const std::array<std::string_view, N>& names) {
    return {names.begin(), names.end()};
}

TEST(DrawLayout, ThePageNamesTheCoresFieldsInTheirOrder) {
    EXPECT_EQ(page_list("FIELDS"), core_list(ge::web::kDrawFieldNames));
}

TEST(DrawLayout, ThePageNamesTheCoresKindsInTheirOrder) {
    EXPECT_EQ(page_list("KINDS"), core_list(ge::web::kDrawKindNames));
}

}  // namespace
