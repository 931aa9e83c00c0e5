#pragma once

namespace wendrimar {

// Which of the maker's pages a social button opens.
enum class SocialProfile : int {
    YOUTUBE = 0,
    DISCORD = 1,
    TWITTER = 2,
};

}  // namespace wendrimar
