#pragma once

namespace wendrimar {

// The physics layers and tags the game puts its objects on. Usable objects and the player's
// collider are found by these, so every scene builds with the same numbers.
namespace layers {

inline constexpr int kDefault = 0;
// Objects the look ray can use right now (doors, pick-ups, closets).
inline constexpr int kInteractable = 6;
// The player's own body: kept off the ground and stairs masks so the player's rays never
// stop on its own capsule.
inline constexpr int kPlayer = 7;
// Floors and slopes the player stands on.
inline constexpr int kGround = 8;
// Steps and low obstacles the step rays look for; anything here that also reaches the upper
// step ray counts as a wall.
inline constexpr int kStairs = 9;

}  // namespace layers

namespace tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kInteractable = "Interactable";
inline constexpr const char* kUntagged = "Untagged";

}  // namespace tags

}  // namespace wendrimar
