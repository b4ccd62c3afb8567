#include "app/core/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace halvo::core {

void returnFreedMemoryToSystem()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace halvo::core
