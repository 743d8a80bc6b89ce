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
    // Where the refused allocation is counted: this program's operator new, or cJSON's own allocations,
    // which go through malloc.
    enum class Through { OperatorNew, CJSON };

    // Refuses the n-th allocation from now (counted from 1), and only that one.
    explicit FailingAllocation(long n, Through through = Through::OperatorNew);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    bool Failed() const;

private:
    Through m_through;
};

} // namespace protocoltest
