// A failed allocation ends the worker at once, whatever code asked. Past its memory bound the kernel fails the
// allocations of the renderer and the codecs, some of which write through what they were given without looking:
// Qt's stroker wrote through a null buffer at an offset that the drawing chose. So the worker's own allocation
// functions wrap the C library's, and a null answer ends the process with MemorySpent. `operator new`, Qt's and the
// codecs' allocations all come here. Under the sanitizers, whose allocator stands in these names' place, its hooks
// of allocation bound the memory instead (WorkerBounds.cpp).

#include "foundation/pictures/decoding/WorkerWire.h"

#include <cerrno>
#include <cstddef>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_WORKER_SANITIZED 1
#endif
#endif

#ifndef KESTROVA_WORKER_SANITIZED

extern "C" {

// The C library's own allocator, under the names that it keeps for those who wrap it.
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* memory, size_t size) noexcept;
void* __libc_memalign(size_t alignment, size_t size) noexcept;
void* __libc_valloc(size_t size) noexcept;
void* __libc_pvalloc(size_t size) noexcept;

namespace {

void* Given(void* memory)
{
    if (!memory)
        _exit(int(kestrova::WorkerWire::Exit::MemorySpent));
    return memory;
}

} // namespace

void* malloc(size_t size) noexcept
{
    return Given(__libc_malloc(size));
}

void* calloc(size_t count, size_t size) noexcept
{
    return Given(__libc_calloc(count, size));
}

void* realloc(void* memory, size_t size) noexcept
{
    void* const moved = __libc_realloc(memory, size);
    // A size of 0 frees the memory and gives nothing back.
    return size == 0 && memory ? moved : Given(moved);
}

void* reallocarray(void* memory, size_t count, size_t size) noexcept
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes))
        _exit(int(kestrova::WorkerWire::Exit::MemorySpent));
    return realloc(memory, bytes);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    return Given(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return Given(__libc_memalign(alignment, size));
}

int posix_memalign(void** memory, size_t alignment, size_t size) noexcept
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    *memory = Given(__libc_memalign(alignment, size));
    return 0;
}

void* valloc(size_t size) noexcept
{
    return Given(__libc_valloc(size));
}

void* pvalloc(size_t size) noexcept
{
    return Given(__libc_pvalloc(size));
}

} // extern "C"

#endif
