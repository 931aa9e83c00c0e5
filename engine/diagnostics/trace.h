#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A record of what the game shows and does, for the person watching a headless run and for
// tools. Sources call Record with a kind ("scene", "pref", "file", "text", ...) and a readable
// text; fields carry the same facts for machines. The clock stamps are filled by the engine.
//
// Within a frame (between BeginFrame and EndFrame) events are held and handed on, in the order
// they were recorded, when the frame ends. What is shown for a moment inside one frame is never
// on screen: an object hidden and shown again (or shown and hidden again) within one frame is no
// change, and neither of its two events is handed on.
class Trace {
public:
    struct Event {
        std::int64_t frame = 0;
        double time = 0.0;  // game time in seconds
        std::string kind;
        std::string text;
        std::map<std::string, std::string> fields;
    };
    using Sink = std::function<void(const Event&)>;
    using Clock = std::function<std::pair<std::int64_t, double>()>;

    void Record(std::string_view kind, std::string_view text,
                std::map<std::string, std::string> fields = {});
    // A show or hide of one object; `subject` tells that object apart from others of the same
    // path, for the within-a-frame rule above.
    void RecordActivation(bool shown, std::string_view path, std::uint64_t subject);

    void BeginFrame() { inFrame_ = true; }
    // Hands on what the frame recorded; safe to call outside a frame.
    void EndFrame();

    // Returns a number for RemoveSink: a listener that ends before the application removes its
    // sink.
    int AddSink(Sink sink) {
        sinks_.push_back({nextSinkId_, std::move(sink)});
        return nextSinkId_++;
    }
    void RemoveSink(int id) {
        std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
    }
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetKeepEvents(bool keep) { keep_ = keep; }

    const std::vector<Event>& Events() const { return events_; }
    std::vector<Event> EventsOfKind(std::string_view kind) const;
    void Clear() { events_.clear(); }

    static std::string FormatReadable(const Event& event);
    static std::string FormatJson(const Event& event);

private:
    struct Held {
        Event event;
        std::uint64_t subject = 0;  // activation events only
        bool activation = false;
        bool dropped = false;
    };
    Event Stamp(std::string_view kind, std::string_view text,
                std::map<std::string, std::string> fields) const;
    void Deliver(Event event);

    std::vector<Held> held_;
    bool inFrame_ = false;
    std::vector<Event> events_;
    std::vector<std::pair<int, Sink>> sinks_;
    int nextSinkId_ = 1;
    Clock clock_;
    bool keep_ = true;
};

}  // namespace engine
