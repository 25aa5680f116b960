// Counts heap allocations of the whole process (the game, the kit, SDL and the C++ runtime alike) while
// countAllocations is set: the program defines malloc and its kin itself, which glibc allows, and hands each call
// to glibc's own allocator.
#include "alloc_count.h"

#include <cstddef>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void __libc_free(void *pointer);
}

int countAllocations = 0;
long long allocations = 0;

extern "C" {
void *malloc(size_t size) {
  if (countAllocations) allocations++;
  return __libc_malloc(size);
}

void *calloc(size_t count, size_t size) {
  if (countAllocations) allocations++;
  return __libc_calloc(count, size);
}

void *realloc(void *pointer, size_t size) {
  if (countAllocations) allocations++;
  return __libc_realloc(pointer, size);
}

void free(void *pointer) { __libc_free(pointer); }
}
