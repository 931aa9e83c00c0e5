#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"

namespace engine {

// How a GET ended, the way the game's code tells the cases apart.
//   Success:         the server answered 2xx; `status` and `body` hold the answer.
//   HttpError:       the server answered with another status; `status` holds it.
//   ConnectionError: no answer could be had: no network, a refused or unknown host, a time-out,
//                    a body over the limit, an address that is not http(s); `error` says which.
//   Undecodable:     a picture GET was answered 2xx with bytes that are no PNG, or a PNG over the
//                    size cap; `error` says which.
struct WebResult {
    enum class Outcome { Success, HttpError, ConnectionError, Undecodable };

    Outcome outcome = Outcome::ConnectionError;
    long status = 0;
    std::string body;  // empty for a picture GET: it is decoded instead
    std::string error;
    SpritePtr picture;                // a decoded picture GET
    std::vector<std::uint8_t> png{};  // that picture encoded again as PNG: the file the game keeps
    std::size_t received = 0;         // bytes of the body as it came

    bool succeeded() const { return outcome == Outcome::Success; }
};

const char* ToString(WebResult::Outcome outcome);

// One GET as a transport carries it out.
struct WebCall {
    std::string url;
    double timeoutSeconds = 10.0;
    std::size_t bodyLimit = 1 << 20;
};

}  // namespace engine
