#pragma once

namespace xl {

// Lets the process heap grow in the kernel's large (2 MiB) pages where the system allows it, so
// that reading a large workbook takes a page fault per 2 MiB instead of per 4 KiB and its tables
// miss the address cache far less. Call it first thing in main(), before the heap is used much:
// it reserves address space at the heap's top (touched only as it is used), asks for large pages
// there, and keeps allocations up to 32 MiB in that heap and the heap from being given back.
// Does nothing where the C library or the kernel offers no such thing (and under the sanitizers,
// whose allocator is their own).
void useLargePagesForHeap();

} // namespace xl
