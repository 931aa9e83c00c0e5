/*
 * Stamps events with the clock and passes them to the sinks, at once outside a frame and at its
 * end inside one. Record and RecordActivation both branch on inFrame_, and EndFrame sends what was
 * held through Deliver.
 */
#include "engine/diagnostics/trace.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

Trace::Event Trace::Stamp(std::string_view kind, std::string_view text,
                          std::map<std::string, std::string> fields) const {
    Event event;
    // Without a clock, frame and time stay 0.
    if (clock_) std::tie(event.frame, event.time) = clock_();
    event.kind = std::string(kind);
    event.text = std::string(text);
    event.fields = std::move(fields);
    return event;
}

void Trace::Record(std::string_view kind, std::string_view text,
                   std::map<std::string, std::string> fields) {
    Event event = Stamp(kind, text, std::move(fields));
    if (inFrame_) {
        held_.push_back({std::move(event)});
        return;
    }
    Deliver(std::move(event));
}

void Trace::RecordActivation(bool shown, std::string_view path, std::uint64_t subject) {
    Event event = Stamp(shown ? "show" : "hide", path, {{"object", std::string(path)}});
    if (!inFrame_) {
        Deliver(std::move(event));
        return;
    }
    // The object's last change in this frame, if any, is the opposite one (an object only
    // records real changes): the two cancel out.
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
        // Show, hide, show leaves one event: the hide drops the first show and is not held itself,
        // then the last show finds nothing live and is held.
        if (!it->activation || it->dropped || it->subject != subject) continue;
        it->dropped = true;
        return;
    }
    held_.push_back({std::move(event), subject, true});
}

void Trace::EndFrame() {
    // The flag is cleared and the list swapped out before delivery, so an event that a sink
    // records meanwhile is delivered at once and does not touch the list being walked.
    inFrame_ = false;
    std::vector<Held> held;
    held.swap(held_);
    for (Held& h : held)
        if (!h.dropped) Deliver(std::move(h.event));
}

void Trace::Deliver(Event event) {
    // Sinks see the event before it is moved into events_.
    for (const auto& [id, sink] : sinks_) sink(event);
    if (keep_) events_.push_back(std::move(event));
}

std::vector<Trace::Event> Trace::EventsOfKind(std::string_view kind) const {
    std::vector<Event> out;
    for (const auto& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::string Trace::FormatReadable(const Event& event) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%7.2fs #%-6lld] ", event.time,
                  static_cast<long long>(event.frame));
    std::string kind = event.kind;
    if (kind.size() < 8) kind.resize(8, ' ');
    return std::string(stamp) + kind + " " + event.text;
}

std::string Trace::FormatJson(const Event& event) {
    nlohmann::ordered_json j;
    j["frame"] = event.frame;
    j["time"] = event.time;
    j["kind"] = event.kind;
    j["text"] = event.text;
    for (const auto& [k, v] : event.fields) j[k] = v;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
