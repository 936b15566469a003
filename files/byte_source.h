#pragma once

#include <cstdint>
#include <string_view>

// Bytes that a writer takes piece by piece, so that a large text is never in memory whole to be written.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Goes back to the first byte: a write that falls back to another route writes them all again.
    virtual void Rewind() = 0;
    // The next bytes, valid until the next call; empty once all were given. A source that reads a file raises
    // the reader's exceptions when the reading fails.
    virtual std::string_view Next() = 0;
    // How many bytes there are in all. This one counts them in a pass of their own.
    virtual std::uint64_t Size();
};

// Bytes already in memory, given in one piece.
class BytesInMemory final : public ByteSource {
public:
    explicit BytesInMemory(std::string_view bytes) : bytes_(bytes) {}
    void Rewind() override { given_ = false; }
    std::string_view Next() override {
        if (given_) return {};
        given_ = true;
        return bytes_;
    }
    std::uint64_t Size() override { return bytes_.size(); }

private:
    std::string_view bytes_;
    bool given_ = false;
};
