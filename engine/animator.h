#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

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

private:
    // The declared parameter of that name and type, or null after logging the misuse once.
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
    void Change(Parameter& parameter, float value, const std::string& shown);
    void ReportMisuse(std::string_view name, AnimatorParameterType type) const;

    std::vector<Parameter> parameters_;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
