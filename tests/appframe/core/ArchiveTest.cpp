/*
 * Pins down the byte format of the archive by writing and reading the same data, and feeds the
 * reader damaged input, which has to end in DamagedFile. A hand-written byte sequence is the
 * reference in both directions, so that writer and reader cannot drift apart together. Further
 * tests probe the values at which lengths, counts and tags change to a wider form, and the rules
 * for nesting and references.
 */
#include "appframe/core/Archive.h"

#include <gtest/gtest.h>

namespace appframe {
namespace {

// Owns at most one other Node, so reading a chain of them recurses through ReadObject to the depth
// of the chain.
struct Node : Storable {
    static constexpr std::string_view kClassName = "Node";
    std::string_view ClassName() const override { return kClassName; }

    void Serialize(ArchiveWriter& archive) const override { archive.WriteObject(child.get()); }
    void Serialize(ArchiveReader& archive) override { child = archive.ReadObject<Node>(); }

    std::unique_ptr<Node> child;
};

struct Leaf : Storable {
    static constexpr std::string_view kClassName = "Leaf";
    std::string_view ClassName() const override { return kClassName; }

    void Serialize(ArchiveWriter& archive) const override { archive.WriteInt16(value); }
    void Serialize(ArchiveReader& archive) override { value = archive.ReadInt16(); }

    std::int16_t value = 0;
};

ArchiveReader Reader(std::span<const std::uint8_t> bytes) {
    ClassRegistry classes;
    classes.Add<Node, Leaf>();
    return ArchiveReader(bytes, classes);
}

Bytes Tail(const Bytes& bytes, std::size_t count) {
    return {bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end()};
}

// Classes and objects share one numbering, so the first Leaf uses two numbers, 1 for its class and
// 2 for itself. The text takes one byte per character, though ß and € are longer in UTF-8.
const Bytes kHandBuilt = {
    20,   0,                                                            // version
    0xFF, 0xFF, 2,    0,    4,    0, 'L',  'e',  'a', 'f', 0xFE, 0xFF,  // class 1, object 2
    0x01, 0x80, 7,    0,                                                // object 3, of class 1
    0,    0,                                                            // null
    2,    0,                                                            // object 2 again
    4,    'F',  'u',  0xDF, 0x80,                                       // string
    0,    0,    0xC0, 0x3F,                                             // float
    0,    0,    0,    0,    0,    0, 0x04, 0xC0,                        // double
    0x78, 0x56, 0x34, 0x12,                                             // 32 bits
};

void ReadHandBuilt(std::span<const std::uint8_t> bytes) {
    ArchiveReader archive = Reader(bytes);
    const ClassVersion version = archive.ReadVersion();
    const auto first = archive.ReadRequiredObject<Leaf>();
    const auto second = archive.ReadRequiredObject<Leaf>();
    const auto none = archive.ReadObject<Leaf>();
    const auto reference = archive.ReadReference<Leaf>();
    // The braces matter: they evaluate the reads from left to right, which function arguments in
    // parentheses would not guarantee.
    const std::tuple values{archive.ReadString(), archive.ReadFloat(), archive.ReadDouble(), archive.ReadInt32()};

    EXPECT_EQ(version, (ClassVersion{20, 0}));
    EXPECT_EQ(first->value, -2);
    EXPECT_EQ(second->value, 7);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(reference.object, first.get());
    EXPECT_EQ(reference.owned, nullptr);
    EXPECT_EQ(values, std::tuple("Fuß€", 1.5f, -2.5, 0x12345678));
}

TEST(Archive, WritesTheHandBuiltBytes) {
    Leaf first, second;
    first.value = -2;
    second.value = 7;

    ArchiveWriter archive;
    archive.WriteVersion({20, 0});
    archive.WriteObject(&first);
    archive.WriteObject(&second);
    archive.WriteObject(nullptr);
    archive.WriteReference(&first);
    archive.WriteString("Fuß€");
    archive.WriteFloat(1.5f);
    archive.WriteDouble(-2.5);
    archive.WriteInt32(0x12345678);
    EXPECT_EQ(archive.Data(), kHandBuilt);
}

TEST(Archive, ReadsTheHandBuiltBytesAndRefusesEveryTruncation) {
    ReadHandBuilt(kHandBuilt);
    // Stops one short of the full length. The last item is a 32-bit number, so even one missing
    // byte has to be noticed.
    for (std::size_t size = 0; size < kHandBuilt.size(); ++size) {
        EXPECT_THROW(ReadHandBuilt(std::span(kHandBuilt).first(size)), DamagedFile) << size;
    }
}

TEST(Archive, LongStringsGetLongerLengths) {
    // One byte holds lengths up to 0xFE; 0xFF announces two more bytes, and 0xFF, 0xFF, 0xFF four.
    // 0xFFFE already needs the widest form, because in two bytes it would be taken for the mark
    // tested below.
    const std::pair<std::size_t, Bytes> cases[] = {
        {0xFE, {0xFE}},
        {0xFF, {0xFF, 0xFF, 0}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
    };
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        ArchiveWriter archive;
        archive.WriteString(text);
        EXPECT_EQ(Bytes(archive.Data().begin(), archive.Data().end() - length), prefix);
        EXPECT_EQ(Reader(archive.Data()).ReadString(), text);
    }
    // 0xFFFE is no length but the mark of a text of 2-byte characters.
    Bytes marked = {0xFF, 0xFE, 0xFF};
    // Enough characters follow for 0xFFFE to pass as a length, so the refusal comes from the mark
    // and not from a short file.
    marked.resize(marked.size() + 0xFFFE, 'x');
    EXPECT_THROW(Reader(marked).ReadString(), DamagedFile);
}

TEST(Archive, CountsWidenFrom0xFFFF) {
    const std::pair<std::size_t, Bytes> cases[] = {
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
        {0x12345, {0xFF, 0xFF, 0x45, 0x23, 1, 0}},
    };
    for (const auto& [count, stored] : cases) {
        ArchiveWriter archive;
        archive.WriteCount(count);
        EXPECT_EQ(archive.Data(), stored);
        // ReadCount(1) refuses a count that the rest of the file cannot hold at 1 byte per
        // element, so that many bytes have to follow.
        archive.WriteBytes(Bytes(count));
        EXPECT_EQ(Reader(archive.Data()).ReadCount(1), count);
    }
}

TEST(Archive, TagsWidenFromIndex7FFF) {
    const std::vector<Leaf> leaves(0x7FFE);  // indices 2 to 0x7FFF
    const Node firstNode, secondNode;        // their class is 0x8000
    ArchiveWriter writer;
    for (const Leaf& leaf : leaves) writer.WriteObject(&leaf);
    writer.WriteObject(&firstNode);
    writer.WriteObject(&secondNode);
    writer.WriteReference(&leaves[0x7FFC]);
    writer.WriteReference(&leaves[0x7FFD]);
    // secondNode takes 8 bytes: the mark 0x7FFF, the class 0x8000 with the top bit of 32 set, and
    // the null child. Leaf 0x7FFC has index 0x7FFE and still fits in 2 bytes; the next has 0x7FFF,
    // which is the mark itself, and so takes 6.
    EXPECT_EQ(Tail(writer.Data(), 16),
              (Bytes{0xFF, 0x7F, 0, 0x80, 0, 0x80, 0, 0, 0xFE, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0, 0}));

    ArchiveReader reader = Reader(writer.Data());
    std::vector<std::unique_ptr<Storable>> read(leaves.size() + 2);
    // The objects are kept alive in writing order, so read[k] matches leaves[k] and the references
    // below find their targets.
    for (auto& object : read) object = reader.ReadRequiredObject<Storable>();
    EXPECT_EQ(read.back()->ClassName(), "Node");
    EXPECT_EQ(reader.ReadReference<Leaf>().object, read[0x7FFC].get());
    EXPECT_EQ(reader.ReadReference<Leaf>().object, read[0x7FFD].get());
}

TEST(Archive, RefusesBadFraming) {
    // In the last three the class is 1 and the object 2, so a child tag of 1 names a class, 0x8002
    // takes an object for a class, and 2 is the node still being read.
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown class", {0xFF, 0xFF, 2, 0, 1, 0, 'X', 0, 0}},
        {"other class", {0xFF, 0xFF, 2, 0, 4, 0, 'L', 'e', 'a', 'f', 0, 0}},
        {"class index not given out", {0x01, 0x80, 0, 0}},
        {"object index not given out", {5, 0}},
        {"class used as an object", {0xFF, 0xFF, 2, 0, 4, 0, 'N', 'o', 'd', 'e', 1, 0}},
        {"object used as a class", {0xFF, 0xFF, 2, 0, 4, 0, 'N', 'o', 'd', 'e', 2, 0x80, 0, 0}},
        {"object that owns itself", {0xFF, 0xFF, 2, 0, 4, 0, 'N', 'o', 'd', 'e', 2, 0}},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(Reader(bytes).ReadObject<Node>(), DamagedFile) << name;
}

TEST(Archive, RefusesEndlessNesting) {
    Bytes bytes = {0xFF, 0xFF, 2, 0, 4, 0, 'N', 'o', 'd', 'e'};
    for (int i = 0; i < 100'000; ++i) bytes.insert(bytes.end(), {0x01, 0x80});
    // The closing null completes the chain, so it is refused for its depth and not for a missing
    // end.
    bytes.insert(bytes.end(), {0, 0});
    EXPECT_THROW(Reader(bytes).ReadObject<Node>(), DamagedFile);
}

TEST(Archive, RefusesAReferenceToADiscardedObjectOrOneOfAnotherClass) {
    // One Leaf as object 2, then two references to it. The first attempt fails on the class; the
    // second, though the class fits, because the object is gone.
    const Bytes bytes = {0xFF, 0xFF, 2, 0, 4, 0, 'L', 'e', 'a', 'f', 0, 0, 2, 0, 2, 0};
    ArchiveReader archive = Reader(bytes);
    auto leaf = archive.ReadObject<Leaf>();
    EXPECT_THROW(archive.ReadReference<Node>(), DamagedFile);
    leaf.reset();
    EXPECT_THROW(archive.ReadReference<Leaf>(), DamagedFile);
}

TEST(Archive, RefusesCountsBeyondTheFileAndValuesThatAreNotFinite) {
    // Two elements of 2 bytes need the 4 bytes that follow; 3 are too few. An element size of 0
    // does not lift the limit on the count. The last two inputs are an infinity and a NaN.
    EXPECT_EQ(Reader(Bytes{2, 0, 1, 2, 3, 4}).ReadCount(2), 2u);
    EXPECT_THROW(Reader(Bytes{2, 0, 1, 2, 3}).ReadCount(2), DamagedFile);
    EXPECT_THROW(Reader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}).ReadCount(0), DamagedFile);
    EXPECT_THROW(Reader(Bytes{0, 0, 0x80, 0x7F}).ReadFiniteFloat(), DamagedFile);
    EXPECT_THROW(Reader(Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x7F}).ReadFiniteDouble(), DamagedFile);
}

}  // namespace
}  // namespace appframe
