#pragma once
// Names a parameterised test case after the `name` field of its parameter, so ctest and
// failure lines show which row of a table ran.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& row) const {
        return std::string(row.param.name);
    }
};

}  // namespace testing_support
