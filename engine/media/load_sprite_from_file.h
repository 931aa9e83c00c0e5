#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/sprite.h"

namespace engine {

class FileStore;

// The picture file `name` of the data folder as a sprite covering the whole picture, its pivot at
// the bottom-left corner; none when the file is missing, cannot be read (a link, too large, a
// refused name) or is no PNG within the size cap; then `why`, when given, says which. The sprite is
// named after the file.
SpritePtr LoadSpriteFromFile(const FileStore& files, std::string_view name,
                             std::string* why = nullptr);

}  // namespace engine
