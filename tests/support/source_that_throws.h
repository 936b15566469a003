#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "files/byte_source.h"
#include "support/error_of.h"

// The new text in pieces of a few bytes, of which the source gives throwAt and then raises std::bad_alloc, as
// a source that builds each piece would when memory runs out part way. Its size is known without a pass.
class SourceThatThrows final : public ByteSource {
public:
    SourceThatThrows(std::string_view bytes, std::size_t throwAt) : bytes_(bytes), throwAt_(throwAt) {}
    void Rewind() override { given_ = 0; }
    std::string_view Next() override {
        if (given_ == throwAt_) throw std::bad_alloc();
        const std::size_t at = given_++ * kPiece;
        return at < bytes_.size() ? bytes_.substr(at, kPiece) : std::string_view();
    }
    std::uint64_t Size() override { return bytes_.size(); }

    static constexpr std::size_t kPiece = 4;

private:
    std::string_view bytes_;
    std::size_t throwAt_;
    std::size_t given_ = 0;
};

// The program's message, or what any other exception says.
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        return ErrorOf(action);
    } catch (const std::exception& e) {
        return e.what();
    }
}
