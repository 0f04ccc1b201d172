#pragma once
// Typed, range-checked reading of the values of a JSON file, with one wording of what is wrong,
// for every file the game reads: scenes, sound recipes, the player's store, checkpoints and the
// settings. Each value is named by its key: members join with "." and list places with "[N]"
// ("runs.park.journal[12][1]"). A problem goes to the reader's sink as (key, message); a scene
// collects them all, the store, the recipes and a checkpoint stop at the first (each read
// returns false), the settings log each and fall back.
//
// The wording, for a value found at KEY:
//   "expects true or false"                "expects a text" / "expects a text of at most N bytes"
//   "expects a number"                     "expects a number in range" (finite, as its type holds)
//   "expects a whole number"               "expects a whole number in range"
//   "expects a number from A to B"         "expects a number above A, at most B"
//   "expects a whole number from A to B"   "expects an object" / "expects a list"
//   "expects a list of N numbers" / "expects a list of N to M numbers"
//   "expects a list of N entries" / "... of N to M entries" / "... of at most N entries"
//   "expects an object of at most N members"
//   "unknown key" (at the member's key)    "missing" (at the member's key)

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/decimal.h"
#include "platform/json_numbers.h"

namespace ge {

class JsonReader {
  public:
    using json = nlohmann::json;
    using Sink = std::function<void(const std::string& key, const std::string& message)>;

    explicit JsonReader(Sink sink) : sink_(std::move(sink)) {}

    // The key of a member or of a list place under `where` ("" is the top).
    static std::string key(const std::string& where, std::string_view name) {
        return where.empty() ? std::string(name) : where + "." + std::string(name);
    }
    static std::string key(const std::string& where, std::size_t index) {
        return where + "[" + std::to_string(index) + "]";
    }

    // Hands a problem to the sink; false, so a read can end with it.
    bool fail(const std::string& key, const std::string& message) {
        sink_(key.empty() ? "(top)" : key, message);
        return false;
    }

    bool object(const json& value, const std::string& key) {
        return value.is_object() || fail(key, "expects an object");
    }
    bool list(const json& value, const std::string& key) {
        return value.is_array() || fail(key, "expects a list");
    }
    // A list of at most `most` entries, or of `fewest` to `most`.
    bool list(const json& value, const std::string& key, std::size_t most) {
        return list(value, key) &&
               (value.size() <= most ||
                fail(key, "expects a list of at most " + std::to_string(most) + " entries"));
    }
    bool list(const json& value, const std::string& key, std::size_t fewest, std::size_t most) {
        return list(value, key) &&
               ((value.size() >= fewest && value.size() <= most) ||
                fail(key, "expects a list of " + std::to_string(fewest) +
                              (fewest == most ? "" : " to " + std::to_string(most)) + " entries"));
    }
    // An object of at most `most` members.
    bool object(const json& value, const std::string& key, std::size_t most) {
        return object(value, key) &&
               (value.size() <= most ||
                fail(key, "expects an object of at most " + std::to_string(most) + " members"));
    }

    // A member that must be there; null after "missing" (or "expects an object").
    const json* member(const json& object, const std::string& where, std::string_view name) {
        if (!this->object(object, where)) return nullptr;
        auto it = object.find(name);
        if (it != object.end()) return &*it;
        fail(key(where, name), "missing");
        return nullptr;
    }
    // A member that may be left out: null when it is.
    static const json* optional(const json& object, std::string_view name) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }
    // Every member's name is one of `known`; the first that is not is an "unknown key".
    bool known_keys(const json& object, const std::string& where,
                    std::initializer_list<std::string_view> known) {
        if (!this->object(object, where)) return false;
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool found = false;
            for (std::string_view k : known) found = found || k == it.key();
            if (!found) return fail(key(where, it.key()), "unknown key");
        }
        return true;
    }

    bool boolean(const json& value, const std::string& key, bool& out) {
        if (!value.is_boolean()) return fail(key, "expects true or false");
        out = value.get<bool>();
        return true;
    }

    // A text of at most `longest` bytes.
    bool text(const json& value, const std::string& key, std::string& out,
              std::size_t longest = std::numeric_limits<std::size_t>::max()) {
        if (!value.is_string()) return fail(key, "expects a text");
        const auto& s = value.get_ref<const std::string&>();
        if (s.size() > longest)
            return fail(key, "expects a text of at most " + std::to_string(longest) + " bytes");
        out = s;
        return true;
    }

    // A number that T holds: for a whole-number T a whole number in its range, for a
    // floating-point T a value finite as T.
    template <class T>
    bool number(const json& value, const std::string& key, T& out) {
        constexpr bool whole = std::is_integral_v<T>;
        if (!is_kind<T>(value))
            return fail(key, whole ? "expects a whole number" : "expects a number");
        if (!fits<T>(value))
            return fail(key,
                        whole ? "expects a whole number in range" : "expects a number in range");
        out = value.get<T>();
        return true;
    }

    // A number T holds within [low, high] (above `low` when `above`).
    template <class T>
    bool number(const json& value, const std::string& key, T& out, T low, T high,
                bool above = false) {
        T v{};
        if (is_kind<T>(value) && fits<T>(value)) v = value.get<T>();
        if (!is_kind<T>(value)) return number(value, key, v);
        if (!fits<T>(value) || v < low || v > high || (above && v == low)) {
            const std::string kind = std::is_integral_v<T> ? "a whole number" : "a number";
            return fail(
                key, above ? "expects " + kind + " above " + shown(low) + ", at most " + shown(high)
                           : "expects " + kind + " from " + shown(low) + " to " + shown(high));
        }
        out = v;
        return true;
    }

    // A list of `fewest` to `most` numbers, each one T holds.
    template <class T>
    bool numbers(const json& value, const std::string& key, std::size_t fewest, std::size_t most,
                 std::vector<T>& out) {
        if (!list_of(value, key, fewest, most)) return false;
        std::vector<T> read(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!number(value[i], JsonReader::key(key, i), read[i])) return false;
        out = std::move(read);
        return true;
    }
    // A list of `fewest` to `most` numbers, each within [low, high].
    bool numbers(const json& value, const std::string& key, std::size_t fewest, std::size_t most,
                 double low, double high, std::vector<double>& out) {
        if (!list_of(value, key, fewest, most)) return false;
        std::vector<double> read(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!number(value[i], JsonReader::key(key, i), read[i], low, high)) return false;
        out = std::move(read);
        return true;
    }

  private:
    bool list_of(const json& value, const std::string& key, std::size_t fewest, std::size_t most) {
        return (value.is_array() && value.size() >= fewest && value.size() <= most) ||
               fail(key, "expects a list of " + std::to_string(fewest) +
                             (fewest == most ? "" : " to " + std::to_string(most)) + " numbers");
    }
    // A number of T's kind: whole for a whole-number T, finite for any.
    template <class T>
    static bool is_kind(const json& value) {
        if (!value.is_number()) return false;
        if (!value.is_number_float()) return true;
        const double v = value.get<double>();
        return std::isfinite(v) && (!std::is_integral_v<T> || v == std::trunc(v));
    }
    // A number of T's kind that T holds.
    template <class T>
    static bool fits(const json& value) {
        if constexpr (std::is_integral_v<T>)
            return json_number_fits<T>(value);
        else
            return std::fabs(value.get<double>()) <=
                   static_cast<double>(std::numeric_limits<T>::max());
    }
    template <class T>
    static std::string shown(T n) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(n);
        else
            return decimal(static_cast<double>(n));
    }

    Sink sink_;
};

}  // namespace ge
