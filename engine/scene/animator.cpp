/*
 * Keeps the named parameters as floats in one list and looks them up by name and type. The typed
 * getters and setters go through Find, which reports a missing or mistyped name and returns null,
 * so the caller then reads false or 0, or writes nothing. SetBool, SetFloat and SetTrigger hand
 * the value to Change, which stores and traces it; ResetTrigger and ConsumeTrigger write the value
 * directly and leave no trace.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <utility>

#include "engine/files/number_format.h"
#include "engine/objects/application.h"

namespace engine {

namespace {

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
    // Bools and triggers are held as exactly 0 or 1, so a default of 2.5 becomes 1 and a later
    // SetBool(true) compares equal in Change.
    if (type != AnimatorParameterType::Float) defaultValue = defaultValue != 0.0f ? 1.0f : 0.0f;
    for (Parameter& p : parameters_) {
        if (p.name != name) continue;
        p.type = type;
        p.value = defaultValue;
        return;
    }
    // Growing the vector may move its elements, so a pointer from Find must not be kept across
    // this call.
    parameters_.push_back({std::string(name), type, defaultValue});
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const Parameter& p) { return p.name == name; });
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Bool))
        Change(*p, value ? 1.0f : 0.0f, value ? "true" : "false");
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Bool);
    return p != nullptr && p->value != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Float))
        Change(*p, value, FormatFloat(value));
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Float);
    return p != nullptr ? p->value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger)) Change(*p, 1.0f, "triggered");
}

void Animator::ResetTrigger(std::string_view name) {
    // A reset is housekeeping, not something the player sees: it is not traced.
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger)) p->value = 0.0f;
}

bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Trigger);
    return p != nullptr && p->value != 0.0f;
}

bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter* p = Find(name, AnimatorParameterType::Trigger);
    // The value is a flag and not a count: two SetTrigger calls before this still give only one
    // true.
    if (p == nullptr || p->value == 0.0f) return false;
    p->value = 0.0f;
    return true;
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    // Shares the const search; casting const away is allowed because this overload runs on a
    // non-const animator.
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (const Parameter& p : parameters_) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        // AddParameter keeps names unique, so no later entry can match once the type is wrong.
        break;
    }
    ReportMisuse(name, type);
    return nullptr;
}

void Animator::Change(Parameter& parameter, float value, const std::string& shown) {
    // A trigger set again while still set is a new request all the same; other values only
    // change when they differ.
    if (parameter.type != AnimatorParameterType::Trigger && parameter.value == value) return;
    // Stored before the live check, so a set on an object that is not live still takes effect and
    // only its trace record is skipped.
    parameter.value = value;
    const GameObject& go = gameObject();
    if (!go.IsLive() || go.IsDestroying()) return;
    std::string path = go.Path();
    std::string text = parameter.type == AnimatorParameterType::Trigger
                           ? path + " " + parameter.name + " triggered"
                           : path + " " + parameter.name + " = " + shown;
    App().trace().Record("animator", text,
                         {{"object", path}, {"parameter", parameter.name}, {"value", shown}});
}

void Animator::ReportMisuse(std::string_view name, AnimatorParameterType type) const {
    // The key is the name alone, so a name reported as missing stays silent if it is later
    // declared and asked for with the wrong type.
    if (!reported_.insert(std::string(name)).second) return;
    const std::string where = gameObject().Path();
    // Find has already failed, so a name that exists here must have another type.
    if (HasParameter(name))
        App().log().Warning("Animator on " + where + ": parameter '" + std::string(name) +
                            "' is not a " + ParameterTypeName(type));
    else
        App().log().Warning("Animator on " + where + ": parameter '" + std::string(name) +
                            "' does not exist");
}

}  // namespace engine
