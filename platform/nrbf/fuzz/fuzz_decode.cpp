// Feeds arbitrary bytes to the save-file reader. Besides not crashing, whatever it accepts must write out
// and read back as the same data, and a file of our own writing must come out unchanged when rewritten.
//
//   nrbf_fuzz_decode -max_total_time=600 CORPUS_DIR tests/nrbf/data
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/DumpText.h"
#include "platform/nrbf/Encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nrbf::DecodeResult result = nrbf::Decode(std::span(data, size));
    if (!result.ok()) {
        if (result.error->message.empty() || result.error->offset > size) std::abort();
        return 0;
    }
    std::vector<uint8_t> written = nrbf::Encode(result.data);
    nrbf::DecodeResult again = nrbf::Decode(written);
    if (!again.ok() || !(again.data == result.data)) std::abort();
    if (nrbf::Encode(again.data) != written) std::abort();
    if (nrbf::Dump(again.data) != nrbf::Dump(result.data)) std::abort();
    return 0;
}
