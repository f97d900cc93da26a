#include "framework/staging/start_setting.h"

#include <gtest/gtest.h>

namespace {

TEST(StartSettingTest, APlaceIsWholeNumbersBetweenBlanksWithTheActivitysOwnBelowTheirLimits) {
    struct Case {
        std::string text;
        /// The activity's own numbers must be below these; walk, bath and sleep have none.
        std::vector<int> limits;
        /// Stage, step, then the activity's own; empty: no place.
        std::vector<int> place;
    };
    // The meal is below 3 and the fruits below 16, as in the eating activity's setting.
    const std::vector<int> meal{3, 16};
    for (const Case& start : std::vector<Case>{
             {"2", {}, {2, 0}},
             {"2 3", {}, {2, 3}},
             {"007", {}, {7, 0}},
             // Blanks before, between and after count as one. Walk, bath and sleep refused a blank at the
             // end.
             {" 2 \t 3 ", {}, {2, 3}},
             {"3 0 2 9", meal, {3, 0, 2, 9}},
             {"1 2", meal, {1, 2, 0, 0}},
             {"0 0 2 15", meal, {0, 0, 2, 15}},
             {"", {}, {}},
             // Art and eating took a blank setting for the beginning.
             {"  ", meal, {}},
             {"0 1 1", {}, {}},
             {"3 0 2 9 1", meal, {}},
             {"one", {}, {}},
             {"1x", {}, {}},
             {"1.5", {}, {}},
             {"0x1", {}, {}},
             {"-1", {}, {}},
             {"+1", {}, {}},
             {"2147483648", {}, {}},
             {"4294967297", {}, {}},
             {"1 2 3", meal, {}},
             // Eating began with these as fruits that no meal has.
             {"3 0 2 16", meal, {}},
             {"3 0 2 -1", meal, {}},
         }) {
        SCOPED_TRACE(start.text);
        const std::optional<StartPlace> place = ReadStartPlace(start.text, start.limits);
        ASSERT_EQ(place.has_value(), !start.place.empty());
        if (!place) continue;
        std::vector<int> numbers{place->stage, place->step};
        numbers.insert(numbers.end(), place->more.begin(), place->more.end());
        EXPECT_EQ(numbers, start.place);
    }
}

}  // namespace
