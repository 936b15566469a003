#pragma once

// What a NUL byte in a file means to the one reading it.
enum class NulByte {
    IsData,     // a byte like any other: the bytes come back as they are
    IsNotText,  // the file is not a text file: reading it fails
};
