#include "startup/remote_origin.h"

#include "engine/objects/application.h"
#include "engine/objects/context.h"
#include "startup/text_cipher_settings.h"
#include "startup/text_decryptor.h"
#include "startup/text_encryptor.h"

namespace wendrimar {

RemoteOrigin& RemoteOrigin::Of(engine::Application& app) {
    return app.context().Get<RemoteOrigin>();
}

void RemoteOrigin::Use(engine::Application& app, std::string_view origin) {
    Of(app).enciphered = TextEncryptor(app.context().Get<TextCipherSettings>()).EncryptText(origin);
}

std::string RemoteOrigin::Plain(engine::Application& app) {
    return TextDecryptor(app.context().Get<TextCipherSettings>()).DecryptText(Of(app).enciphered);
}

}  // namespace wendrimar
