#include "app/core/process_heap.h"

#include <cstdlib>  // brings __GLIBC__ where the C library is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace halvo::core {

void limitHeapArenas()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kHeapArenas);
#endif
}

void returnFreedMemoryToSystem()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace halvo::core
