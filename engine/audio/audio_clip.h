#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// A sound: a name and a length in seconds. There is no sample data; what the game needs from a
// clip is what it is called and how long it lasts. Copies share one immutable record, and a
// default-constructed clip is "no clip" (false in a test), as an unset clip field is. A negative
// or non-finite length reads as 0.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds)
        : data_(std::make_shared<const Data>(
              Data{std::move(name),
                   std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f})) {}

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const {
        static const std::string kNone;
        return data_ ? data_->name : kNone;
    }
    float length() const { return data_ ? data_->length : 0.0f; }

    bool operator==(const AudioClip& other) const {
        if (data_ == other.data_) return true;
        return data_ && other.data_ && data_->name == other.data_->name &&
               data_->length == other.data_->length;
    }

private:
    struct Data {
        std::string name;
        float length = 0.0f;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
