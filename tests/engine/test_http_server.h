#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine::testing {

// A real HTTP server on 127.0.0.1 at a free port, for the web client's tests. Routes are set on
// server() before Start(); the server stops when the object goes.
class TestHttpServer {
public:
    ~TestHttpServer() { Stop(); }

    httplib::Server& server() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace engine::testing
