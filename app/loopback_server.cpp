#include "app/loopback_server.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace wendrimar {

namespace {

// Beside the program first (a program moved with its module), else where the build put it.
void* OpenModule(std::string& error) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path built(WENDRIMAR_LOOPBACK_MODULE);
    for (const std::filesystem::path& candidate :
         {ec ? std::filesystem::path() : program.parent_path() / built.filename(), built}) {
        if (candidate.empty() || !std::filesystem::is_regular_file(candidate, ec)) continue;
        // Kept open until the process ends: the server's code lives there.
        if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
            return module;
        const char* why = dlerror();
        error = why ? why : "unknown error";
        return nullptr;
    }
    error = "no " + built.filename().string() + " beside the program or at " + built.string();
    return nullptr;
}

}  // namespace

std::unique_ptr<LoopbackServer> LoopbackServer::Start(Handler handler) {
    std::string error;
    void* module = OpenModule(error);
    if (module == nullptr) throw std::runtime_error("cannot serve: the server could not be loaded: " + error);
    void* symbol = dlsym(module, kStartLoopbackServerSymbol);
    if (symbol == nullptr) throw std::runtime_error("cannot serve: the server module lacks its entry");
    StartLoopbackServerFunction start = nullptr;
    std::memcpy(&start, &symbol, sizeof start);  // object to function pointer, bit for bit
    LoopbackServer* server = start(&handler, &error);
    if (server == nullptr) throw std::runtime_error(error);
    return std::unique_ptr<LoopbackServer>(server);
}

}  // namespace wendrimar
