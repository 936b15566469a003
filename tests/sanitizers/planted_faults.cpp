// Commits the fault named on the command line, so that the sanitized build can show it is caught.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* fault = argv[1];
    // Sizes and values come from the command line, so the compiler cannot see the fault coming.
    const int n = argc + 6;
    if (std::strcmp(fault, "heap-overflow") == 0) {
        char* buffer = static_cast<char*>(std::malloc(static_cast<std::size_t>(n)));
        buffer[n] = 'x';
        std::printf("%c\n", buffer[n]);
        std::free(buffer);
    } else if (std::strcmp(fault, "signed-overflow") == 0) {
        int value = std::numeric_limits<int>::max();
        value += n;
        std::printf("%d\n", value);
    } else if (std::strcmp(fault, "leak") == 0) {
        void* lost = std::malloc(static_cast<std::size_t>(n));
        std::printf("%p\n", lost);
        lost = nullptr;
    } else {
        return 2;
    }
    return 0;
}
