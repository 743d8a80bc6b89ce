#pragma once

// A request's Check over a table of inputs: each case gives the JSON the request is constructed from (empty
// for none) and the verdict and error text it must come to.

#include "Protocol/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace resourcetest {

// What the error text holds before Check; a default Check leaves it so.
inline const std::string kEarlierError = "earlier error";

struct CheckCase {
    std::string input;
    bool valid;
    std::string error;
};

template <class Request> void ExpectChecks(std::initializer_list<CheckCase> cases) {
    for (const CheckCase& expected : cases) {
        const std::string shown = expected.input.empty() ? "(no input)" : expected.input;
        const protocoltest::Tree input =
            expected.input.empty() ? protocoltest::Own(nullptr) : protocoltest::ParseText(expected.input);
        const Request request(input.get());
        std::string error = kEarlierError;
        EXPECT_EQ(request.Check(error), expected.valid) << shown;
        EXPECT_EQ(error, expected.error) << shown;
    }
}

} // namespace resourcetest
