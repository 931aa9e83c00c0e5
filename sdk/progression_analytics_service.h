#pragma once

#include <string>

namespace sdk {

// How far the player got, as the progression analytics service spells it.
enum class ProgressionKind {
    Start,
    Complete,
    Fail,
};

const char* ToString(ProgressionKind kind);

// The progression analytics service: one progression text per event ("12", "GAME_FINISHED").
class ProgressionAnalyticsService {
public:
    virtual ~ProgressionAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ProgressionEvent(ProgressionKind kind, const std::string& progression) = 0;
};

}  // namespace sdk
