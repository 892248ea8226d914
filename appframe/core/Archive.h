#pragma once

// The binary archive in which documents and libraries are stored: little-endian, field by field.
//
//   string  length byte (0xFF: a length word follows; 0xFFFF: a 32-bit length, which 0xFFFE bytes take too),
//           then Windows-1252 bytes
//   count   word (0xFFFF: 32 bits follow)
//   object  0 for none; or a class tag and the object's own data; or the index of an object already written
//   class   first occurrence: 0xFFFF, schema word, name length word, name; later: 0x8000 | index
//
// Classes and objects share one counter from 1. From index 0x7FFF on, a tag is the word 0x7FFF and 32 bits.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace appframe {

using Bytes = std::vector<std::uint8_t>;

// Whatever is wrong with an archive that is being read. what() is a German sentence for the user.
class DamagedFile : public std::runtime_error {
public:
    explicit DamagedFile(std::string_view reason);
};

// The two bytes that every stored class writes before its body.
struct ClassVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;

    auto operator<=>(const ClassVersion&) const = default;
};

class ArchiveReader;
class ArchiveWriter;

// An object that is stored under its class name.
class Storable {
public:
    virtual ~Storable() = default;

    virtual std::string_view ClassName() const = 0;
    virtual void Serialize(ArchiveWriter& archive) const = 0;
    virtual void Serialize(ArchiveReader& archive) = 0;

protected:
    Storable() = default;
    Storable(const Storable&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): a copy keeps its own life sign, so nothing is assigned
    Storable& operator=(const Storable&) noexcept { return *this; }

private:
    friend class ArchiveReader;

    // Lets a reader see that an object has been discarded before a damaged archive refers back to it.
    std::shared_ptr<Storable*> lifeSign_;
};

// The classes that an archive may hold, by name.
class ClassRegistry {
public:
    // Each class is default-constructible and has a `static constexpr std::string_view kClassName`.
    template <class... Classes>
    void Add() {
        (factories_.emplace(Classes::kClassName, &Make<Classes>), ...);
    }

    // Null for an unknown name.
    std::unique_ptr<Storable> Create(std::string_view className) const;

private:
    template <class Class>
    static std::unique_ptr<Storable> Make() {
        return std::make_unique<Class>();
    }

    std::map<std::string_view, std::unique_ptr<Storable> (*)()> factories_;
};

class ArchiveWriter {
public:
    void WriteByte(std::uint8_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // A 2-byte word, 1 or 0.
    void WriteFlag(bool value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // Takes UTF-8; a character that Windows-1252 lacks becomes '?'.
    void WriteString(std::string_view text);
    void WriteCount(std::size_t count);
    void WriteVersion(ClassVersion version);

    // For the object's owner: null, or the object in full.
    void WriteObject(const Storable* object);
    // For a pointer that does not own: the index of the object when it has been written, else as WriteObject.
    void WriteReference(const Storable* object);

    const Bytes& Data() const { return data_; }

private:
    void WriteUnsigned(std::uint64_t value, std::size_t size);
    void WriteClassTag(std::string_view className);
    void WriteTag(std::uint32_t index, bool isClass);

    Bytes data_;
    std::uint32_t nextIndex_ = 1;
    std::map<std::string, std::uint32_t, std::less<>> classIndex_;
    std::map<const Storable*, std::uint32_t> objectIndex_;
};

// What ReadReference found: nothing, an object read earlier, or one stored in place, which `owned` then holds.
template <class Class>
struct ObjectReference {
    Class* object = nullptr;
    std::unique_ptr<Class> owned;
};

// Every operation throws DamagedFile when the bytes do not hold what it reads. The bytes must outlive the reader.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> data, ClassRegistry classes = {});

    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    float ReadFloat();
    double ReadDouble();
    // The same for values that can never be infinite or NaN in a sound file.
    float ReadFiniteFloat();
    double ReadFiniteDouble();
    // The same for values that cannot be negative either.
    float ReadNonNegativeFloat();
    double ReadNonNegativeDouble();
    // A 2-byte word; anything but 0 is true.
    bool ReadFlag();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    // Gives UTF-8.
    std::string ReadString();
    // The number of elements of an array, each of which takes at least `leastElementSize` bytes.
    std::size_t ReadCount(std::size_t leastElementSize);
    ClassVersion ReadVersion();

    // An object that the caller comes to own, or null. A reference to an earlier object, which has its owner
    // already, and an object of another class are damage.
    template <class Class>
    std::unique_ptr<Class> ReadObject() {
        ObjectReference<Class> found = ReadReference<Class>();
        Require(found.object == found.owned.get(), "Ein Objekt ist mehrfach vergeben.");
        return std::move(found.owned);
    }

    // The same where null is damage too.
    template <class Class>
    std::unique_ptr<Class> ReadRequiredObject() {
        std::unique_ptr<Class> object = ReadObject<Class>();
        Require(object != nullptr, "Ein notwendiges Objekt fehlt.");
        return object;
    }

    template <class Class>
    ObjectReference<Class> ReadReference() {
        ObjectReference<Storable> found =
            ReadAnyObject([](const Storable* object) { return dynamic_cast<const Class*>(object) != nullptr; });
        return {dynamic_cast<Class*>(found.object),
                std::unique_ptr<Class>(dynamic_cast<Class*>(found.owned.release()))};
    }

    // Throws DamagedFile with the German sentence `reason` and the place in the file unless `condition` holds.
    void Require(bool condition, std::string_view reason) const;
    // For a count that was stored in another form than ReadCount's: call it before allocating.
    void RequireRoomFor(std::size_t count, std::size_t leastElementSize) const;

    std::size_t BytesLeft() const { return data_.size() - position_; }

private:
    using ClassTest = bool (*)(const Storable*);

    // A class has a name, an object a life sign.
    struct IndexEntry {
        std::string className;
        std::weak_ptr<Storable*> object;
    };

    std::uint64_t ReadUnsigned(std::size_t size);
    ObjectReference<Storable> ReadAnyObject(ClassTest isExpected);
    std::string ReadNewClass();
    const IndexEntry& EntryAt(std::uint32_t index) const;
    Storable* EarlierObject(std::uint32_t index, ClassTest isExpected) const;
    ObjectReference<Storable> ReadInstanceOf(std::string_view className, ClassTest isExpected);

    std::span<const std::uint8_t> data_;
    ClassRegistry classes_;
    std::size_t position_ = 0;
    int depth_ = 0;
    std::vector<IndexEntry> entries_;
};

}  // namespace appframe
