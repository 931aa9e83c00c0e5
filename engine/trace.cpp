/*
 * Stamps each event with the clock's frame and time, hands it to the sinks and, when keeping is
 * on, stores it for lookup by kind. Two formatters turn an event into a padded line for people or
 * a one-line JSON object.
 */
#include "engine/trace.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

void Trace::Record(std::string_view kind, std::string_view text,
                   std::map<std::string, std::string> fields) {
    Event event;
    if (clock_) std::tie(event.frame, event.time) = clock_();
    event.kind = std::string(kind);
    event.text = std::string(text);
    event.fields = std::move(fields);
    // Sinks run before the store because the push moves the event's strings away; they get the
    // event even when nothing is kept.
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
    // A time of 3.5 in frame 42 gives "[   3.50s #42    ] ", so the columns line up.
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
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
