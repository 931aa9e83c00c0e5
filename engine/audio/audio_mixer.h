#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Log;
class Trace;

// The audio mixer: exposed float parameters in decibels, and groups that sources send to.
// The application owns one, for its whole life (app.audioMixer()); the game's content exposes
// the parameters and adds the groups its sources name.
//
// A group may be bound to a parameter that sets its volume; a group's gain is its own
// parameter's value plus its parent's gain; a group at -80 dB or below silences every group
// under it, boosts included. A source whose group is empty or unknown bypasses the mixer (0 dB).
// Changes of a parameter's value are written to the trace ("mixer", `MasterVolume = -80 dB`).
class AudioMixer {
public:
    // At or below this, a gain is silence.
    static constexpr float kSilenceDb = -80.0f;

    AudioMixer(Log& log, Trace& trace) : log_(log), trace_(trace) {}

    void ExposeParameter(std::string name, float defaultDb);
    bool HasParameter(std::string_view name) const;
    // False, and nothing changes, for a name that is not exposed or a value that is not finite.
    bool SetFloat(std::string_view name, float dB);
    bool GetFloat(std::string_view name, float& out) const;
    // Puts a parameter back to its default value.
    bool ClearFloat(std::string_view name);

    // `parent` and `volumeParameter` may be empty; they need not exist yet when the group is added.
    void AddGroup(std::string name, std::string parent = {}, std::string volumeParameter = {});
    bool HasGroup(std::string_view name) const;
    // The group's gain in decibels through its chain of parents; 0 for an empty or unknown name.
    float GroupGainDb(std::string_view group) const;
    // The linear factor for a gain in decibels: 1 at 0 dB, 0 at kSilenceDb and below.
    static float DbToLinear(float dB);

private:
    struct Parameter {
        float value = 0.0f;
        float defaultValue = 0.0f;
    };
    struct Group {
        std::string parent;
        std::string volumeParameter;
    };
    void RecordChange(const std::string& name, float value);

    Log& log_;
    Trace& trace_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::map<std::string, Group, std::less<>> groups_;
};

}  // namespace engine
