#pragma once

// Holds this test program's allocations through operator new to a bound while one of these lives, as a
// memory limit would, and without depending on how much memory the machine has. Also fails one chosen
// allocation, for walking a parse through every allocation it makes.

#include <cstddef>

namespace protocoltest {

class AllocationLimit {
public:
    // Refuses an allocation that would take the bytes allocated and not yet freed since now past `bytes`.
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

class FailingAllocation {
public:
    // Refuses the n-th allocation from now (counted from 1), and only that one.
    explicit FailingAllocation(long n);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    bool Failed() const;
};

// The same for cJSON's own allocations, which go through malloc.
class FailingCJSONAllocation {
public:
    explicit FailingCJSONAllocation(long n);
    ~FailingCJSONAllocation();
    FailingCJSONAllocation(const FailingCJSONAllocation&) = delete;
    FailingCJSONAllocation& operator=(const FailingCJSONAllocation&) = delete;

    bool Failed() const;
};

} // namespace protocoltest
