// Heap allocations of the whole process, counted while countAllocations is set (bench/alloc_count.cpp).
#pragma once

extern int countAllocations;
extern long long allocations;
