#pragma once

#include <map>
#include <string>

namespace sdk {

// How far the player got with a stage, as the event analytics service spells it.
enum class ProgressionStatus {
    Started,
    Completed,
    Failed,
};

const char* ToString(ProgressionStatus status);

// The event analytics service: named custom events, optionally with one value text or a table of
// text parameters, and progression events (a status, an environment such as "Rooms" and a stage
// such as "12").
class EventAnalyticsService {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~EventAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void StartPushNotifications() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CustomEvent(const std::string& name) = 0;
    virtual void CustomEvent(const std::string& name, const std::string& value) = 0;
    // Pass a named `Parameters` value: a braced list would also fit the value-text overload.
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;

    virtual void ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                  const std::string& stage) = 0;
};

}  // namespace sdk
