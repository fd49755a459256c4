#include "os/present_memory.h"

#include <sys/mman.h>

namespace os {

void* map_present(std::size_t bytes) {
#ifdef MAP_POPULATE
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE;
#else
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#endif
    void* at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    return at;
}

void unmap_present(void* at, std::size_t bytes) { ::munmap(at, bytes); }

}  // namespace os
