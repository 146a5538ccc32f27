// The sign-in listener's request parser: any bytes are what a local process
// sends to the listener, on a port taken from the first two bytes, in
// pieces cut where the third byte says. Read whole or in pieces, the answer
// and the token are the same; the reader never holds more than its bound.
#include "tests/fuzz/FuzzSupport.h"

#include "cra/Download.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    if (size < 3) return 0;
    const int port = (data[0] << 8) | data[1];
    const size_t piece = 1 + data[2] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

    cra::SignInReader whole(port);
    whole.feed(bytes);
    cra::SignInReader pieces(port);
    for (size_t at = 0; at < bytes.size() && pieces.state() == cra::SignInCheck::NeedMore; at += piece) {
        const size_t before = pieces.room();
        pieces.feed(bytes.substr(at, piece));
        if (pieces.state() == cra::SignInCheck::NeedMore && pieces.room() > before) std::abort();
    }
    if (whole.state() != pieces.state() || whole.token() != pieces.token()) std::abort();
    if (whole.state() == cra::SignInCheck::Accepted) {
        if (whole.token().empty()) std::abort();
        // The token read is what the browser's address carried, decoded.
        if (cra::urlDecode(cra::urlEncode(whole.token())) != whole.token()) std::abort();
    }
    if (whole.state() != cra::SignInCheck::NeedMore && whole.room() != 0) std::abort();
    return 0;
}
