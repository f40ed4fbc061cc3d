#pragma once
// Every heap allocation of the benchmark program goes through the counting global operator
// new in AllocationCount.cpp; a case reads the count around what it measures.
#include <cstddef>

namespace bench {

std::size_t allocationCount();

}  // namespace bench
