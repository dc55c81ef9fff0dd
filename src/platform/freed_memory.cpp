/*
 * Asks the C library's malloc_trim to return free heap pages.
 */
#include "platform/freed_memory.h"

#include <malloc.h>

void return_freed_memory() { malloc_trim(0); }
