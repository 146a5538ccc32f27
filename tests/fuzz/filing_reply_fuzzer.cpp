// The filing reply reader: any bytes are read as the CRA's reply to a
// terms or filing request. A reply it takes has a kind and its texts as
// escaped fragments; one it refuses says why.
#include "tests/fuzz/FuzzSupport.h"

#include "cra/Filing.h"
#include "model/Messages.h"

#include <cstdlib>
#include <string_view>

namespace {

// A fragment of the CRA's text carries no markup of its own: every "<" in
// it opens one of the reader's own tags.
bool onlyOwnMarkup(std::string_view html) {
    for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const std::string_view rest = html.substr(at);
        if (rest.substr(0, 4) != "<br>" && rest.substr(0, 9) != "<a href='" && rest.substr(0, 4) != "</a>")
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    fuzz::setUp();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cra::SoapReply r = cra::parseReply(text);
    if (!r.usable) {
        if (r.message.empty()) std::abort();
        // A message quotes at most two texts of the reply, each cut.
        if (r.message.size() > 2 * (t1::kShownReplyText + 3) + 200) std::abort();
        return 0;
    }
    if (r.type.empty()) std::abort();
    for (const std::string* t : {&r.termTextEn, &r.termTextFr, &r.msgTextEn, &r.msgTextFr})
        if (!onlyOwnMarkup(*t)) std::abort();
    for (const cra::ReplyError& e : r.errors)
        if (!onlyOwnMarkup(e.textEn) || !onlyOwnMarkup(e.textFr)) std::abort();
    return 0;
}
