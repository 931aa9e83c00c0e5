#pragma once

#include <string>
#include <string_view>

namespace engine {
class Application;
}

namespace wendrimar {

// The first piece of every remote address the game builds (the consent settings, the metadata,
// the country lookup): scheme, host and port of the maker's publishing server, kept enciphered
// like the other pieces. A run that serves the documents itself (or names another server) puts
// that origin here, enciphered with the game's cipher settings, so that the addresses are still
// joined from their pieces the way the game always joins them.
struct RemoteOrigin {
    // "https://publish.tolvessa.example", enciphered.
    static constexpr const char* kDefaultEnciphered =
        "fz6/5QsQdUUt7HP/MToyP9GnYo0oZvgnQU4hG9JS6+v/9JttaO6zmoXVCKEA8dUp";

    std::string enciphered = kDefaultEnciphered;

    static RemoteOrigin& Of(engine::Application& app);
    // Enciphers `origin` ("http://127.0.0.1:8080", no trailing slash) with the application's
    // cipher settings and uses it from now on.
    static void Use(engine::Application& app, std::string_view origin);
    // The origin, deciphered. Throws TextCipherError when the enciphered piece does not decipher.
    static std::string Plain(engine::Application& app);
};

}  // namespace wendrimar
