// The loopback server's module (see loopback_server.h): built apart from the program and
// loaded when a run serves.
#include <httplib.h>

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "app/loopback_server.h"

namespace wendrimar {
namespace {

class HttpLoopbackServer final : public LoopbackServer {
public:
    // The route is registered before the port is bound, so the first request already finds its
    // handler. The constructor returns once the listener runs, with port_ set.
    explicit HttpLoopbackServer(Handler handler) : handler_(std::move(handler)) {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Reply reply = handler_(req.path);
            res.status = reply.status;
            res.set_content(reply.body, reply.contentType.c_str());
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Thrown before thread_ starts: a constructor that throws skips its class's destructor, so
        // nothing would join a running thread.
        if (port_ <= 0) throw std::runtime_error("cannot serve: no free port on 127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpLoopbackServer() override {
        // stop() makes listen_after_bind return, which the join waits for. Joining here keeps the
        // thread from outliving server_ and handler_.
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    HttpLoopbackServer(const HttpLoopbackServer&) = delete;
    HttpLoopbackServer& operator=(const HttpLoopbackServer&) = delete;

    int port() const override { return port_; }

private:
    Handler handler_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace
}  // namespace wendrimar

extern "C" __attribute__((visibility("default"))) wendrimar::LoopbackServer*
WendrimarStartLoopbackServer(wendrimar::LoopbackServer::Handler* handler, std::string* error) {
    // A std::exception becomes a null result with its text in *error. On success the caller owns
    // the server, and *handler has been moved from.
    try {
        return new wendrimar::HttpLoopbackServer(std::move(*handler));
    } catch (const std::exception& e) {
        *error = e.what();
        return nullptr;
    }
}
