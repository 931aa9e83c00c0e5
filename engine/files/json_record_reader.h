#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/json.h"

namespace engine {

// A record's JSON that cannot be read as that record: not an object, or a member of the wrong
// type. The message names the record and the key.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of a plain record from a JSON object by the records' rule: a key names its
// field exactly, or failing that ignoring letter case; a field whose key is absent keeps its
// default; keys no field knows are ignored. A member of the wrong type (a text where a bool
// belongs, a fraction or an out-of-range number for an int) is no record at all and throws.
//
//   JsonRecordReader in(json, "RatingManagerMetaData");
//   in.Read("RatingSystemIsON", record.RatingSystemIsON);
class JsonRecordReader {
public:
    // Throws JsonRecordError when `object` is not a JSON object.
    JsonRecordReader(const Json& object, std::string recordName);

    // The member for `key`: the exact key first, otherwise the first key equal ignoring case.
    const Json* Find(std::string_view key) const;

    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int& out) const;  // a JSON integer, 32-bit
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, std::optional<std::string>& out) const;  // text or null
    void Read(std::string_view key, std::vector<std::string>& out) const;    // null: empty

private:
    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;

    const Json& object_;
    std::string recordName_;
};

}  // namespace engine
