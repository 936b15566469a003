// The plain work the program's start with a remembered file is held against: a fresh process that reads the
// file's bytes in one piece and ends.
//
//   plain_read FILE

#include <cstdio>

#include "plain_io.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plain_read FILE\n");
        return 2;
    }
    return ReadBytes(argv[1]).Size() == 0 ? 1 : 0;
}
