// Integer parsing with a default agrees with the reference parser on any bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "check.h"
#include "reference_int.h"
#include "lines/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference::ParseInt(text);
    // Two different defaults tell a parsed value from a default that happens to equal it.
    for (int fallback : {-255, 1}) {
        const int got = StrToIntDef(text, fallback);
        FUZZ_CHECK(got == (expected ? *expected : fallback));
    }
    // Every value the parse gives prints as text that parses back to it.
    if (expected) FUZZ_CHECK(StrToIntDef(IntToStr(*expected), -255) == *expected);
    return 0;
}
