// The download reply reader: any bytes are read as the CRA's reply to a
// Stage or Get request, and the flow's next step is decided from it, with
// the sign-in back and not; and as the time server's datagram.
#include "tests/fuzz/FuzzSupport.h"

#include "cra/Download.h"
#include "model/Messages.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    fuzz::setUp();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cra::DownloadReply r = cra::readDownloadReply(text);
    if (r.hasToken && r.code != "0" && r.code != "10") std::abort();
    for (bool back : {false, true}) {
        const cra::ReplyDecision d = cra::decideReply(r, back);
        // Every way that ends the flow says why, but for a quiet stop.
        if (d.step == cra::NextStep::Fail && d.message.empty()) std::abort();
        // The data are saved only from a Get reply that says they came.
        if (d.step == cra::NextStep::Save && (r.shape != cra::DownloadReply::Shape::Get || r.code != "20"))
            std::abort();
        // What is saved is the reply as it came.
        if (d.step == cra::NextStep::Save && r.received != text) std::abort();
        // A message quotes at most two texts of the reply, each cut.
        if (d.message.size() > 2 * (t1::kShownReplyText + 3) + 200) std::abort();
    }
    // A time comes only from a whole reply, and never before 1970.
    if (const std::optional<int64_t> t = cra::sntpSeconds(data, size); t && (size < 48 || *t < 0)) std::abort();
    return 0;
}
