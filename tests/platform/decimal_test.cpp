// Numbers as the store and the log write them: the shortest decimal that reads back the same.

#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace ge::testing {
namespace {

// Every precision tried in turn, the plain reading of "the shortest that reads back".
std::string shortest_by_every_try(double value) {
    // Returns the first precision whose text strtod reads back to the same double, or an empty
    // string if none does. The buffer holds the longest case: a sign, 309 digits, a point and 40
    // decimals.
    auto shortest = [value](const char* form, int most) {
        char buffer[400];
        for (int precision = 0; precision <= most; ++precision) {
            std::snprintf(buffer, sizeof buffer, form, precision, value);
            if (std::strtod(buffer, nullptr) == value) return std::string(buffer);
        }
        return std::string();
    };
    const std::string exponent = shortest("%.*e", 17);
    const std::string plain = shortest("%.*f", 40);
    // The exponent form wins only when strictly shorter: 1e-05 beats 0.00001, but 10 beats 1e+01.
    // Plain is empty for values too small for 40 decimals.
    return plain.empty() || exponent.size() < plain.size() ? exponent : plain;
}

TEST(Decimal, IsTheShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{10, "10"},        {2.5, "2.5"}, {1.0 / 60, "0.016666666666666666"},
                 {1e-05, "1e-05"},  {0, "0"},     {-3.25, "-3.25"},
                 {1e300, "1e+300"}, {0.1, "0.1"}};
    for (const auto& c : cases) EXPECT_EQ(decimal(c.value), c.text) << c.value;
}

TEST(Decimal, GivesWhatTryingEveryPrecisionGives) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        // Covers both signs and powers from -20 to 19. The cast to int comes before the
        // subtraction, which would otherwise wrap around in unsigned arithmetic.
        const double value =
            (unit(random) - 0.5) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        ASSERT_EQ(decimal(value), shortest_by_every_try(value)) << value;
    }
    for (double value : {std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(), 123456789.125, 1.0 / 3})
        EXPECT_EQ(decimal(value), shortest_by_every_try(value)) << value;
}

}  // namespace
}  // namespace ge::testing
