#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wendrimar {

// The HTTP side of the loopback publisher: a server on 127.0.0.1, at a free port, that answers
// every GET through one handler. It lives in a module of its own, loaded by the first run that
// serves (`--serve`), so the HTTP library and the TLS and compression libraries it brings load
// with that run only, not with every start of the program.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    // Called on the server's threads with the request's path.
    using Handler = std::function<Reply(const std::string& path)>;

    virtual ~LoopbackServer() = default;
    virtual int port() const = 0;

    // Loads the module and starts serving; the server stops when the object goes. Throws
    // std::runtime_error when the module cannot be loaded or no port can be had.
    static std::unique_ptr<LoopbackServer> Start(Handler handler);
};

// The module's one entry: the server, or null with the reason in `error`.
using StartLoopbackServerFunction = LoopbackServer* (*)(LoopbackServer::Handler* handler,
                                                        std::string* error);
inline constexpr const char* kStartLoopbackServerSymbol = "WendrimarStartLoopbackServer";

}  // namespace wendrimar
