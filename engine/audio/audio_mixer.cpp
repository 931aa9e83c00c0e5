/*
 * Keeps named decibel parameters and a tree of named groups, and turns a group name into one gain.
 * Groups hold their parent and parameter as names that are looked up on each gain query, so
 * content can add them in either order. Value changes go through SetFloat, which writes the trace;
 * exposing a parameter does not.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <cstdio>

#include "engine/diagnostics/log.h"
#include "engine/diagnostics/trace.h"

namespace engine {

namespace {
// A chain of parents longer than this is a loop in the content; stop rather than spin.
constexpr int kMaxGroupDepth = 32;

std::string FormatDb(float dB) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(dB));
    return text;
}
}  // namespace

void AudioMixer::ExposeParameter(std::string name, float defaultDb) {
    if (!std::isfinite(defaultDb)) {
        log_.Error("Mixer parameter '" + name + "' needs a finite default");
        return;
    }
    // Exposing a name again replaces both its value and its default.
    parameters_[std::move(name)] = {defaultDb, defaultDb};
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return parameters_.find(name) != parameters_.end();
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    if (!std::isfinite(dB)) {
        log_.Error("Mixer parameter '" + it->first + "' cannot take a value that is not finite");
        return false;
    }
    if (it->second.value == dB) return true;
    it->second.value = dB;
    RecordChange(it->first, dB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    out = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    // Going through SetFloat gets the reset traced, unless the value is already the default.
    return SetFloat(name, it->second.defaultValue);
}

void AudioMixer::AddGroup(std::string name, std::string parent, std::string volumeParameter) {
    groups_[std::move(name)] = {std::move(parent), std::move(volumeParameter)};
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return groups_.find(name) != groups_.end();
}

float AudioMixer::GroupGainDb(std::string_view group) const {
    float gain = 0.0f;
    std::string_view current = group;
    // Walks from the group up to the root, adding decibels: -6 dB under a parent at -10 dB gives
    // -16 dB. An unknown parent ends the walk with the gain gathered so far.
    for (int depth = 0; depth < kMaxGroupDepth && !current.empty(); ++depth) {
        auto it = groups_.find(current);
        if (it == groups_.end()) break;
        float value = 0.0f;
        // A group whose parameter is not exposed adds 0 dB, and its parents still count.
        if (!it->second.volumeParameter.empty() && GetFloat(it->second.volumeParameter, value)) {
            // A group at silence silences everything under it, whatever the boosts below.
            if (value <= kSilenceDb) return kSilenceDb;
            gain += value;
        }
        current = it->second.parent;
    }
    return gain;
}

float AudioMixer::DbToLinear(float dB) {
    if (dB <= kSilenceDb) return 0.0f;
    // Each 20 dB is a factor of ten in amplitude, so -20 dB gives 0.1.
    return std::pow(10.0f, dB / 20.0f);
}

void AudioMixer::RecordChange(const std::string& name, float value) {
    std::string db = FormatDb(value);
    trace_.Record("mixer", name + " = " + db + " dB", {{"parameter", name}, {"dB", db}});
}

}  // namespace engine
