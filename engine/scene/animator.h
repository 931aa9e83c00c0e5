#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Trigger };

// Drives an object's animations through named parameters that the content declares (a door's
// "OpenDoor", a monster's "Speed", an "Attack" trigger). Headless there is nothing to pose:
// the parameters are the state, and every change of one is written to the trace as kind
// "animator" (`Closet_1/LeftDoor OpenDoor = true`, `... Attack triggered`).
//
// A name the content did not declare, or a set of the wrong type, is logged once per animator
// and name and otherwise ignored, so a typo in a script shows without flooding the log.
// A trigger stays set until something consumes it (ConsumeTrigger) or it is reset.
//
// States: each plays its clip while the bool tied to it is true (the first such state in the
// order they were added), looping in game time, and starts over from 0 when it is entered.
// Clip events at set times of a clip call a handler by name on the components of the animated
// object, found the way delayed calls find theirs (FindInvokable); a name no component answers
// is logged once per animator and name. An event fires when the clip's time passes it: on
// entering a state the events at 0 fire with its first frame, and a frame longer than the clip
// fires each event once per loop it covers. A paused game (time scale 0) holds the clip.
class Animator : public Component {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float value = 0.0f;  // bools and triggers: 0 or 1
    };

    // Declared by the content before the game uses the animator; a second declaration of a
    // name replaces the first's type and default.
    void AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue = 0.0f);
    bool HasParameter(std::string_view name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    // Clears a set trigger and tells whether it was set: what a state change does with it.
    bool ConsumeTrigger(std::string_view name);

    // --- States and clip events ------------------------------------------------------------
    struct ClipEvent {
        float time = 0.0f;    // seconds into the clip
        std::string handler;  // the method called by name
    };
    struct State {
        std::string name;
        float clipLength = 1.0f;    // seconds
        std::string boolParameter;  // plays while this bool is true
        std::vector<ClipEvent> events;
    };
    // Declared by the content, after the bool it is tied to.
    void AddState(State state);
    const std::vector<State>& states() const { return states_; }
    // The state playing now, or null while none of the bools is true.
    const State* currentState() const;
    // Seconds into the current state's clip.
    float stateTime() const { return stateTime_; }

    void Update() override;

private:
    // The declared parameter of that name and type, or null after logging the misuse once.
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
    void Change(Parameter& parameter, float value, const std::string& shown);
    void ReportMisuse(std::string_view name, AnimatorParameterType type) const;

    void FireEvents(const State& state, float from, float to);
    void CallHandler(const std::string& handler);

    std::vector<Parameter> parameters_;
    mutable std::set<std::string> reported_;
    std::vector<State> states_;
    int current_ = -1;  // index into states_, -1: none
    float stateTime_ = 0.0f;
    std::set<std::string> unansweredEvents_;
};

}  // namespace engine
