#pragma once

#include <gtest/gtest.h>
#include <string>

namespace tarvo::testing {

// Names the rows of a table of cases after their `name` field.
struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& row) const
    {
        return row.param.name;
    }
};
inline constexpr CaseName case_name{};

} // namespace tarvo::testing
