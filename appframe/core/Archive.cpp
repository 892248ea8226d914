/*
 * Turns values and objects into bytes and back. The writer appends to a growing buffer; the reader
 * moves a position over bytes it does not own, and each read passes through ReadBytes, where the
 * bounds are checked. Both sides number classes and objects in the order in which they occur, so
 * the reader has to add its entries in exactly the writer's order: a class before its first
 * object, an object before whatever its own Serialize stores. Damage surfaces as DamagedFile,
 * thrown by Require.
 */
#include "appframe/core/Archive.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"

namespace appframe {

namespace {

constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassBit = 0x8000;
// The largest index that fits a tag word is therefore 0x7FFE. With the class bit it gives 0xFFFE,
// so no short class tag can be taken for kNewClassTag.
constexpr std::uint16_t kWideTag = 0x7FFF;
constexpr std::uint32_t kWideClassBit = 0x80000000;

// Readers accept any schema: the class version header alone decides on the format.
constexpr std::uint16_t kSchema = 2;

constexpr std::uint8_t kWordFollows = 0xFF;
constexpr std::uint16_t kLongFollows = 0xFFFF;
// After 0xFF, this length word marks a text of 2-byte characters in other writers' archives, so a text of that
// length takes 32 bits.
constexpr std::uint16_t kWideTextMark = 0xFFFE;

// Bounds the recursion between ReadInstanceOf and Serialize, which a damaged file could otherwise
// drive until the stack is exhausted.
constexpr int kMaxNesting = 32;

constexpr std::string_view kWrongClass = "Ein Objekt hat nicht die erwartete Art.";
constexpr std::string_view kBadReference = "Ein Verweis führt auf kein Objekt.";
constexpr std::string_view kNotFinite = "Ein Wert ist keine gültige Zahl.";
constexpr std::string_view kNegative = "Ein Wert ist negativ, der es nicht sein darf.";

}  // namespace

DamagedFile::DamagedFile(std::string_view reason)
    : std::runtime_error("Die Datei ist beschädigt. " + std::string(reason)) {}

std::unique_ptr<Storable> ClassRegistry::Create(std::string_view className) const {
    const auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}

void ArchiveWriter::WriteUnsigned(std::uint64_t value, std::size_t size) {
    // Shifting makes the result independent of the machine's byte order: 0x1234 in 2 bytes becomes
    // 34 12.
    for (std::size_t i = 0; i < size; ++i) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ArchiveWriter::WriteByte(std::uint8_t value) { data_.push_back(value); }
void ArchiveWriter::WriteInt16(std::int16_t value) { WriteUInt16(static_cast<std::uint16_t>(value)); }
void ArchiveWriter::WriteUInt16(std::uint16_t value) { WriteUnsigned(value, sizeof value); }
void ArchiveWriter::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
void ArchiveWriter::WriteUInt32(std::uint32_t value) { WriteUnsigned(value, sizeof value); }
void ArchiveWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }
void ArchiveWriter::WriteDouble(double value) { WriteUnsigned(std::bit_cast<std::uint64_t>(value), sizeof value); }
void ArchiveWriter::WriteFlag(bool value) { WriteUInt16(value ? 1 : 0); }

void ArchiveWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::WriteString(std::string_view text) {
    // The length is taken after the conversion, because the two forms differ in size: "ä" has 2
    // bytes in UTF-8 and 1 here.
    const std::string stored = ToWindows1252(text);
    // A length equal to a marker must take the next longer form. 254 bytes are announced by FE,
    // 255 bytes by FF FF 00.
    if (stored.size() < kWordFollows) {
        WriteByte(static_cast<std::uint8_t>(stored.size()));
    } else if (stored.size() < kWideTextMark) {
        WriteByte(kWordFollows);
        WriteUInt16(static_cast<std::uint16_t>(stored.size()));
    } else {
        WriteByte(kWordFollows);
        WriteUInt16(kLongFollows);
        WriteUInt32(static_cast<std::uint32_t>(stored.size()));
    }
    data_.insert(data_.end(), stored.begin(), stored.end());
}

void ArchiveWriter::WriteCount(std::size_t count) {
    // 65535 itself takes the long form, FF FF and then FF FF 00 00, since the word alone would
    // announce 32 more bits.
    if (count < kLongFollows) {
        WriteUInt16(static_cast<std::uint16_t>(count));
    } else {
        WriteUInt16(kLongFollows);
        WriteUInt32(static_cast<std::uint32_t>(count));
    }
}

void ArchiveWriter::WriteVersion(ClassVersion version) {
    WriteByte(version.major);
    WriteByte(version.minor);
}

void ArchiveWriter::WriteObject(const Storable* object) {
    if (!object) return WriteUInt16(kNullTag);
    WriteClassTag(object->ClassName());
    // Numbered before Serialize, so that a reference from inside the object back to it finds an
    // index instead of writing it again without end. The first object of a new class gets 2 after
    // its class got 1. The key is the address, so objects must stay alive while the writer is in
    // use.
    objectIndex_[object] = nextIndex_++;
    object->Serialize(*this);
}

void ArchiveWriter::WriteReference(const Storable* object) {
    const auto written = objectIndex_.find(object);
    // Null is not in the index, because WriteObject returns before numbering it, and so it becomes
    // the null tag there.
    if (written == objectIndex_.end()) return WriteObject(object);
    WriteTag(written->second, false);
}

void ArchiveWriter::WriteClassTag(std::string_view className) {
    const auto written = classIndex_.find(className);
    if (written != classIndex_.end()) return WriteTag(written->second, true);

    classIndex_.emplace(className, nextIndex_++);
    WriteUInt16(kNewClassTag);
    WriteUInt16(kSchema);
    WriteUInt16(static_cast<std::uint16_t>(className.size()));
    data_.insert(data_.end(), className.begin(), className.end());
}

void ArchiveWriter::WriteTag(std::uint32_t index, bool isClass) {
    // Class 5 gives the word 0x8005. Class 0x7FFF gives the word 0x7FFF and then 0x80007FFF.
    if (index < kWideTag) return WriteUInt16(static_cast<std::uint16_t>(isClass ? index | kClassBit : index));
    WriteUInt16(kWideTag);
    WriteUInt32(isClass ? index | kWideClassBit : index);
}

ArchiveReader::ArchiveReader(std::span<const std::uint8_t> data, ClassRegistry classes)
    : data_(data), classes_(std::move(classes)) {}

void ArchiveReader::Require(bool condition, std::string_view reason) const {
    // ReadBytes checks before it moves on, so a premature end is reported where the read began,
    // but a bad value just behind its bytes.
    if (!condition) throw DamagedFile(Format("%s (bei Byte %d)", reason, position_));
}

void ArchiveReader::RequireRoomFor(std::size_t count, std::size_t leastElementSize) const {
    // Dividing instead of multiplying keeps a huge count from overflowing. With 10 bytes left and
    // elements of 4, 10 / 4 gives 2, and a count of 3 is refused. The lower bound of 1 prevents a
    // division by zero.
    Require(count <= BytesLeft() / std::max<std::size_t>(leastElementSize, 1), "Sie endet vorzeitig.");
}

std::span<const std::uint8_t> ArchiveReader::ReadBytes(std::size_t count) {
    RequireRoomFor(count, 1);
    position_ += count;
    // A view into the archive's bytes, not a copy.
    return data_.subspan(position_ - count, count);
}

std::uint64_t ArchiveReader::ReadUnsigned(std::size_t size) {
    const auto bytes = ReadBytes(size);
    std::uint64_t value = 0;
    // Each byte is widened first, as shifting an int by 32 or more would be undefined.
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

std::uint8_t ArchiveReader::ReadByte() { return ReadBytes(1).front(); }
std::int16_t ArchiveReader::ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
std::uint16_t ArchiveReader::ReadUInt16() { return static_cast<std::uint16_t>(ReadUnsigned(sizeof(std::uint16_t))); }
std::int32_t ArchiveReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
std::uint32_t ArchiveReader::ReadUInt32() { return static_cast<std::uint32_t>(ReadUnsigned(sizeof(std::uint32_t))); }
float ArchiveReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }
double ArchiveReader::ReadDouble() { return std::bit_cast<double>(ReadUnsigned(sizeof(double))); }
bool ArchiveReader::ReadFlag() { return ReadUInt16() != 0; }

float ArchiveReader::ReadFiniteFloat() {
    const float value = ReadFloat();
    Require(std::isfinite(value), kNotFinite);
    return value;
}

double ArchiveReader::ReadFiniteDouble() {
    const double value = ReadDouble();
    Require(std::isfinite(value), kNotFinite);
    return value;
}

float ArchiveReader::ReadNonNegativeFloat() {
    const float value = ReadFiniteFloat();
    // NaN has been refused by now, and negative zero passes.
    Require(value >= 0, kNegative);
    return value;
}

double ArchiveReader::ReadNonNegativeDouble() {
    const double value = ReadFiniteDouble();
    Require(value >= 0, kNegative);
    return value;
}

std::string ArchiveReader::ReadString() {
    std::size_t length = ReadByte();
    if (length == kWordFollows) {
        length = ReadUInt16();
        // Read as a length, the mark would turn 2-byte characters into text.
        Require(length != kWideTextMark, "Sie enthält einen Text in einer fremden Zeichenkodierung.");
        if (length == kLongFollows) length = ReadUInt32();
    }
    // Checks the length before the string is allocated, so a damaged 32-bit length costs no
    // memory.
    const auto bytes = ReadBytes(length);
    return FromWindows1252(std::string(bytes.begin(), bytes.end()));
}

std::size_t ArchiveReader::ReadCount(std::size_t leastElementSize) {
    std::size_t count = ReadUInt16();
    if (count == kLongFollows) count = ReadUInt32();
    RequireRoomFor(count, leastElementSize);
    return count;
}

// Braces evaluate from left to right, which puts the major byte first.
ClassVersion ArchiveReader::ReadVersion() { return {ReadByte(), ReadByte()}; }

ObjectReference<Storable> ArchiveReader::ReadAnyObject(ClassTest isExpected) {
    const std::uint16_t tag = ReadUInt16();
    if (tag == kNullTag) return {};
    // Must come before the test of the class bit, which 0xFFFF has set as well.
    if (tag == kNewClassTag) return ReadInstanceOf(ReadNewClass(), isExpected);

    const std::uint32_t wideTag = tag == kWideTag ? ReadUInt32() : tag;
    const std::uint32_t classBit = tag == kWideTag ? kWideClassBit : kClassBit;
    const std::uint32_t index = wideTag & ~classBit;
    if ((wideTag & classBit) != 0) return ReadInstanceOf(EntryAt(index).className, isExpected);
    // Leaving `owned` empty is how ReadObject recognizes an object that already has an owner.
    return {EarlierObject(index, isExpected), nullptr};
}

std::string ArchiveReader::ReadNewClass() {
    ReadUInt16();  // schema
    const auto name = ReadBytes(ReadUInt16());
    entries_.push_back({std::string(name.begin(), name.end()), {}});
    // Returned as a copy, since entries_ may move its elements when it grows.
    return entries_.back().className;
}

const ArchiveReader::IndexEntry& ArchiveReader::EntryAt(std::uint32_t index) const {
    // Indices start at 1. A tag of 0x8000 yields index 0, which is refused here before the
    // subtraction could wrap around.
    Require(index >= 1 && index <= entries_.size(), kBadReference);
    return entries_[index - 1];
}

Storable* ArchiveReader::EarlierObject(std::uint32_t index, ClassTest isExpected) const {
    // The lock fails for the entry of a class, which has no life sign, and for an object that has
    // been destroyed since.
    const auto lifeSign = EntryAt(index).object.lock();
    Require(lifeSign != nullptr, kBadReference);
    Require(isExpected(*lifeSign), kWrongClass);
    return *lifeSign;
}

ObjectReference<Storable> ArchiveReader::ReadInstanceOf(std::string_view className, ClassTest isExpected) {
    std::unique_ptr<Storable> object = classes_.Create(className);
    // `className` may point into entries_, so it must not be used after the push_back below.
    Require(object != nullptr, "Sie enthält ein Objekt unbekannter Art.");
    Require(isExpected(object.get()), kWrongClass);
    Require(depth_ < kMaxNesting, "Ihre Objekte sind zu tief verschachtelt.");

    // The object holds the only lasting share and the entry a weak one, so the entry expires with
    // the object.
    object->lifeSign_ = std::make_shared<Storable*>(object.get());
    // Added before Serialize to match the writer's numbering. Objects inside can thus refer to
    // this one while it is still being read, so they should keep the pointer and not rely on its
    // contents yet.
    entries_.push_back({{}, object->lifeSign_});
    ++depth_;
    object->Serialize(*this);
    --depth_;
    Storable* const read = object.get();
    return {read, std::move(object)};
}

}  // namespace appframe
