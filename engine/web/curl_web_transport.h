#pragma once

#include "engine/web/web_result.h"

namespace engine {

// A blocking HTTP GET on libcurl, for the web client's worker thread: no proxy, no redirects,
// http and https only, the call's time-out for the whole exchange, and a body cut off (as a
// connection error) once it passes the call's limit. 2xx is a success, any other status an HTTP
// error.
WebResult CurlGet(const WebCall& call);

}  // namespace engine
