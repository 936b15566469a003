#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property stops the run the way a crash does, so libFuzzer saves the input and the
// corpus replay fails.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
