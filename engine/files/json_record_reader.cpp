/*
 * Copies members of a JSON object into typed fields, throwing when a member has the wrong type.
 * Each Read gets its member through Find, leaves the field alone when there is none, and assigns
 * only after the type check has passed. The reader keeps a reference to the object, which must
 * outlive it.
 */
#include "engine/files/json_record_reader.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Bytes go through unsigned char because tolower is undefined for negative values other than EOF.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

JsonRecordReader::JsonRecordReader(const Json& object, std::string recordName)
    : object_(object), recordName_(std::move(recordName)) {
    if (!object_.is_object()) throw JsonRecordError(recordName_ + " is not a JSON object");
}

const Json* JsonRecordReader::Find(std::string_view key) const {
    auto exact = object_.find(std::string(key));
    if (exact != object_.end()) return &*exact;
    // Members come in file order: with "count": 1 before "Count": 2, asking for "COUNT" finds 1.
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (EqualIgnoringCase(it.key(), key)) return &it.value();
    return nullptr;
}

void JsonRecordReader::Fail(std::string_view key, std::string_view expected) const {
    throw JsonRecordError(recordName_ + "." + std::string(key) + " is not " +
                          std::string(expected));
}

void JsonRecordReader::Read(std::string_view key, bool& out) const {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) Fail(key, "true or false");
    out = value->get<bool>();
}

void JsonRecordReader::Read(std::string_view key, int& out) const {
    const Json* value = Find(key);
    if (value == nullptr) return;
    // 2147483648 fails as out of range, and 3.0 fails because it is stored as a float.
    if (!ReadValue(*value, out)) Fail(key, "a 32-bit whole number");
}

void JsonRecordReader::Read(std::string_view key, float& out) const {
    const Json* value = Find(key);
    if (value == nullptr) return;
    float number = 0.0f;
    // Read into a local first, so an infinity or NaN throws without reaching the field.
    if (!ReadValue(*value, number) || !std::isfinite(number)) Fail(key, "a number");
    out = number;
}

void JsonRecordReader::Read(std::string_view key, std::optional<std::string>& out) const {
    const Json* value = Find(key);
    if (value == nullptr) return;
    // An explicit null clears a default that an absent key would have kept.
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_string()) Fail(key, "a text or null");
    out = value->get<std::string>();
}

void JsonRecordReader::Read(std::string_view key, std::vector<std::string>& out) const {
    const Json* value = Find(key);
    if (value == nullptr) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    // One wrong element, as in ["a", 1], fails the list and leaves `out` as it was.
    if (!ReadValue(*value, out)) Fail(key, "a list of texts");
}

}  // namespace engine
