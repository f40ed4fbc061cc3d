#pragma once
// Every heap allocation of the benchmark program counts: malloc, calloc and realloc are
// replaced in AllocationCount.cpp (so the C libraries' allocations count too), and the global
// operator new allocates through them. A case reads the count around what it measures.
#include <cstddef>

namespace bench {

std::size_t allocationCount();

}  // namespace bench
