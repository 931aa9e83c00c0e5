#pragma once

namespace wendrimar {

// Which network shows the banner. Stored as its number, so the values never change.
enum class BannerAdProvider : int { Mediation = 0, Direct = 1 };

}  // namespace wendrimar
