// Storing one object, reading it back, and building its bytes by hand.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "appframe/core/Archive.h"

namespace testsupport {

inline appframe::Bytes StoredBytesOf(const appframe::Storable& object) {
    appframe::ArchiveWriter archive;
    object.Serialize(archive);
    return archive.Data();
}

// Bytes that the object leaves unread count as damage.
template <class Object>
Object ReadStored(const appframe::Bytes& bytes, void (*registerClasses)(appframe::ClassRegistry&)) {
    appframe::ClassRegistry classes;
    registerClasses(classes);
    appframe::ArchiveReader archive(bytes, classes);
    Object object;
    object.Serialize(archive);
    archive.Require(archive.BytesLeft() == 0, "bytes left over");
    return object;
}

// Lays out fields without the archive's help, on a little-endian machine.
class HandBuilt {
public:
    HandBuilt& Version(std::uint8_t major, std::uint8_t minor) { return Append({major, minor}); }
    HandBuilt& Words(std::initializer_list<std::int16_t> words) { return Append(words); }
    HandBuilt& Long(std::int32_t value) { return Append({value}); }
    HandBuilt& Floats(std::initializer_list<float> values) { return Append(values); }
    HandBuilt& Doubles(std::initializer_list<double> values) { return Append(values); }
    HandBuilt& String(std::string_view text) { return Append({static_cast<char>(text.size())}).Raw(text); }
    // The tag of an object whose class occurs for the first time.
    HandBuilt& NewClass(std::string_view name) {
        return Words({-1, 2, static_cast<std::int16_t>(name.size())}).Raw(name);
    }

    HandBuilt& Raw(const auto& bytes) {
        for (auto byte : bytes) bytes_.push_back(static_cast<std::uint8_t>(byte));
        return *this;
    }

    const appframe::Bytes& Data() const { return bytes_; }

private:
    template <class Value>
    HandBuilt& Append(std::initializer_list<Value> values) {
        const std::size_t start = bytes_.size();
        bytes_.resize(start + values.size() * sizeof(Value));
        std::memcpy(bytes_.data() + start, values.begin(), values.size() * sizeof(Value));
        return *this;
    }

    appframe::Bytes bytes_;
};

}  // namespace testsupport
