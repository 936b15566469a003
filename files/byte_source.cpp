/*
 * Counts the bytes in a full pass of Next, rewinding first and again afterwards.
 */
#include "files/byte_source.h"

std::uint64_t ByteSource::Size() {
    Rewind();
    std::uint64_t size = 0;
    for (std::string_view piece = Next(); !piece.empty(); piece = Next()) size += piece.size();
    Rewind();
    return size;
}
