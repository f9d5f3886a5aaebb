/*
 * Checks the save-file writer and reader against files assembled by hand, byte by byte. Small
 * helpers each produce one record, Parts joins them into a valid two-entry file, and With swaps a
 * single part so that a case departs from that file at a chosen place. The writing tests compare
 * WriteSaveFile with this separate assembly, and the reading tests pass the bytes to ReadSaveFile
 * and look at the entries or at the reason for refusal. The helpers agree on default object ids,
 * and references hold only while they do: 1 is the root, 2 the library, 3 the table, 4 the keys
 * array, 5 the values array, and 6 upwards the key strings. The last tests truncate, corrupt and
 * randomise whole files to cover damage that no hand-made case names.
 */
#include "save/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;

namespace kestrava {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Entries = std::vector<SaveEntry>;

// The two ends of the Int32 range serve both as stored values that must survive a round trip and
// as absurd counts that the reader must refuse.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// ---------------------------------------------------------------------------------------------
// Record assembly for hand-made files: every field spelt out, little-endian.

Bytes B(std::initializer_list<std::uint8_t> bytes) { return {bytes}; }

// The second argument must not be the vector being appended to, because insert may reallocate the
// storage that its iterators point into.
void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Parts are joined with nothing between them, so their order is the file's order. An empty part
// adds no bytes, which lets a caller drop an optional field or a whole record by passing an empty
// Bytes.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        Append(out, part);
    }
    return out;
}

// Shifts are done on the unsigned value so that negative numbers give their two's complement
// bytes: -2 becomes 0xFFFFFFFE and is stored as FE FF FF FF.
Bytes I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}

// Copies the characters with no length prefix, embedded zero bytes included. Cases that supply
// their own length bytes rely on that; use Lps for a complete string field.
Bytes Text(std::string_view s) { return {s.begin(), s.end()}; }

// Length-prefixed string; the prefix is 7-bit groups, low group first.
Bytes Lps(std::string_view s) {
    // The loop body runs before the test so that an empty string still gets its one length byte,
    // 00. The top bit marks that another group follows: for 128 the first pass emits 80 and leaves
    // 1, and the second emits 01 and ends.
    Bytes out;
    std::size_t n = s.size();
    do {
        out.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
        n >>= 7;
    } while (n != 0);
    return Cat({out, Text(s)});
}

// This is 70 characters long, so its length prefix is the single byte 46. Changing its length
// would move the fixed offsets that the tests below rely on.
constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Takes 17 bytes: the record byte and four Int32 fields. Only the root id and the major version
// vary, since those are the fields that the refusal cases alter.
Bytes Header(std::int32_t root = 1, std::int32_t major = 1) {
    return Cat({B({0x00}), I32(root), I32(-1), I32(major), I32(0)});
}
// One byte, a four-byte id, a length byte and 70 characters make 76 bytes, so the class record
// that follows the header and library starts at 17 + 76 = 93.
Bytes Library(std::int32_t id = 2) { return Cat({B({0x0C}), I32(id), Lps(kLibraryName)}); }
// The id is not checked against anything here, so a case can refer to an object that is never
// defined or that encloses the reference.
Bytes Ref(std::int32_t id) { return Cat({B({0x09}), I32(id)}); }
Bytes Null() { return B({0x0A}); }
Bytes Str(std::int32_t id, std::string_view text) { return Cat({B({0x06}), I32(id), Lps(text)}); }
// The first 08 is the record type and the second is the type of the primitive inside it. An Int64
// case below keeps the first byte and writes 09 for the second. These records carry no object id,
// so nothing can refer to them.
Bytes Int(std::int32_t v) { return Cat({B({0x08, 0x08}), I32(v)}); }
// The count is whatever the caller claims and is not tied to the elements that follow, which is
// how the cases with impossible counts are made.
Bytes ArrayHead(std::int32_t id, std::int32_t count) { return Cat({B({0x10}), I32(id), I32(count)}); }
Bytes End() { return B({0x0B}); }

// SavableData's class record up to (not including) the value of Data.
Bytes SaveClass(std::string_view name = "SavableData", std::int32_t library = 2,
                std::uint8_t dataType = 0x03) {
    // The class name of the member's type is written only for type 03; other types get no name, so
    // the record stays well formed when only the declared type is meant to be wrong. With the
    // default arguments the record is 60 bytes, which puts the value of Data at 93 + 60 = 153.
    return Cat({B({0x05}), I32(1), Lps(name), I32(1), Lps("Data"), B({dataType}),
                dataType == 0x03 ? Lps("System.Collections.Hashtable") : Bytes{}, I32(library)});
}

// One member of the table class, with the four pieces that the format stores apart from one
// another. Keeping them together lets a test replace, swap or erase a member as a unit, and
// TableClass then spreads the pieces over their sections.
struct Member {
    std::string name;
    std::uint8_t type;
    Bytes info;   // additional type information
    Bytes value;  // the member's value as it follows the class record
};

// Builds the seven members in the order the writer uses. The default references match the ids that
// KeysArray and ValuesArray take by default, so a caller who changes one side must change the
// other. Tests address members by index: 1 is Version, 2 Comparer, 3 HashCodeProvider and 5 Keys.
std::vector<Member> TableMembers(std::int32_t version, std::int32_t hashSize, Bytes keys = Ref(4),
                                 Bytes values = Ref(5)) {
    // With these members Version lands at file offset 342, Comparer at 346 and HashSize at 348,
    // provided the records before the table have their default sizes.
    return {
        {"LoadFactor", 0x00, B({0x0B}), B({0xEC, 0x51, 0x38, 0x3F})},
        {"Version", 0x00, B({0x08}), I32(version)},
        {"Comparer", 0x03, Lps("System.Collections.IComparer"), Null()},
        {"HashCodeProvider", 0x03, Lps("System.Collections.IHashCodeProvider"), Null()},
        {"HashSize", 0x00, B({0x08}), I32(hashSize)},
        {"Keys", 0x05, {}, std::move(keys)},
        {"Values", 0x05, {}, std::move(values)},
    };
}

// The table's system class record followed by its member values.
Bytes TableClass(const std::vector<Member>& members, std::int32_t claimedCount = -1) {
    // A negative claimedCount stands for the real number of members. Passing a count, as one
    // refusal case does with 2147483647, makes the record lie about its size while its contents
    // stay the same.
    Bytes out = Cat({B({0x04}), I32(3), Lps("System.Collections.Hashtable"),
                     I32(claimedCount >= 0 ? claimedCount : static_cast<std::int32_t>(members.size()))});
    // The format stores members by column: first the names, then the type bytes, then the type
    // information, then the values. The four loops must walk the members in the same order, or a
    // value would be read under another member's name and type. A member with empty info simply
    // adds nothing to the third section.
    for (const Member& m : members) {
        Append(out, Lps(m.name));
    }
    for (const Member& m : members) {
        out.push_back(m.type);
    }
    for (const Member& m : members) {
        Append(out, m.info);
    }
    for (const Member& m : members) {
        Append(out, m.value);
    }
    return out;
}

// Each key becomes a string object with an id of its own, counting up from firstStringId. With the
// default entries "hero" is object 6 and "tiger" is object 7, ids that many cases below name
// directly. A table with many keys uses a long run of ids, so an extra object placed beside it
// needs one outside that run.
Bytes KeysArray(const Entries& entries, std::int32_t id = 4, std::int32_t firstStringId = 6) {
    Bytes out = ArrayHead(id, static_cast<std::int32_t>(entries.size()));
    for (const SaveEntry& e : entries) {
        Append(out, Str(firstStringId++, e.key));
    }
    return out;
}

// The value at an index belongs to the key at the same index, so this must be given the same
// entries in the same order as KeysArray when the file is meant to be valid.
Bytes ValuesArray(const Entries& entries, std::int32_t id = 5) {
    Bytes out = ArrayHead(id, static_cast<std::int32_t>(entries.size()));
    for (const SaveEntry& e : entries) {
        Append(out, Int(e.value));
    }
    return out;
}

// The records of a save file in the order the game writes them; each part can be swapped.
struct Parts {
    // Members are initialised in declaration order and keys and values are built from entries, so
    // entries has to stay above them. Assigning to entries later does not rebuild the arrays;
    // DocumentedFile sets them itself for that reason.
    Entries entries = {{"hero", 1}, {"tiger", -2}};
    Bytes header = Header();
    Bytes library = Library();
    Bytes saveClass = SaveClass();
    Bytes data = Ref(3);
    // Version 2 and HashSize 3 are what a table of two insertions has, in line with the ten-entry
    // file below, which carries 10 and 17.
    Bytes table = TableClass(TableMembers(2, 3));
    Bytes keys = KeysArray(entries);
    Bytes values = ValuesArray(entries);
    Bytes end = End();

    // This order puts the table and both arrays after the references that name them. Cases that
    // need another order either move records between parts or skip Parts and call Cat themselves.
    Bytes Join() const { return Cat({header, library, saveClass, data, table, keys, values, end}); }
};

// The default two-entry file with one of its records replaced.
Bytes With(Bytes Parts::*part, Bytes replacement) {
    // Starting from a fresh valid file each time keeps cases independent. The replacement is
    // inserted as it is, so it may hold several records or none, and records after it shift if its
    // length differs.
    Parts p;
    p.*part = std::move(replacement);
    return p.Join();
}

// Works on its own copy and returns it, so the argument stays usable. The offset counts from the
// start of the bytes given, not of the file, and must lie inside them. In the class record, offset
// 0 is the record type and offset 17 the low byte of the member count: 1 type byte, 4 of id, then
// 1 + 11 of name.
Bytes Patched(Bytes bytes, std::size_t offset, std::uint8_t value) {
    bytes[offset] = value;
    return bytes;
}

// An object array record: the claimed element count, then the element records as given.
Bytes Array(std::int32_t id, std::int32_t count, std::initializer_list<Bytes> elements) {
    // Count and elements are passed apart because one record may fill several slots: the bytes 0D
    // 02 are one null run that covers both slots of a two-element array.
    Bytes out = ArrayHead(id, count);
    for (const Bytes& element : elements) {
        Append(out, element);
    }
    return out;
}

// A string record up to and including the given length bytes.
Bytes StrHead(std::int32_t id, std::initializer_list<std::uint8_t> lengthBytes) {
    // The length bytes are taken literally, so a case can write lengths that Lps never produces,
    // such as 84 00 for 4, which is one byte longer than needed.
    return Cat({B({0x06}), I32(id), B(lengthBytes)});
}

// Assembles a whole file without calling WriteSaveFile, so it can serve as the expected output of
// the writer. Version and HashSize are given by the caller because the helpers do not derive them
// from the entries.
Bytes DocumentedFile(const Entries& entries, std::int32_t version, std::int32_t hashSize) {
    Parts p;
    p.table = TableClass(TableMembers(version, hashSize));
    p.keys = KeysArray(entries);
    p.values = ValuesArray(entries);
    return p.Join();
}

// The order counts: it decides the order of the keys and the ids they are given, and the file is
// compared byte for byte.
const Entries kDefaults = {{"HeroLevel", 0}, {"HeroXP", 0}, {"Score", 0}, {"ScoreShareIndex", 0},
                           {"poster1", 0},   {"knife", 0},  {"spear", 0}, {"tiger", 0},
                           {"hero", 0},      {"lorry", 0}};

SaveReadResult Read(const Bytes& bytes) { return ReadSaveFile(bytes); }

// ---------------------------------------------------------------------------------------------
// Writing

TEST(SaveFileFormat, DefaultTableIsThe567ByteRecordSequenceWithTheTableAtOffset362) {
    // The slices check the places on which other offsets rest: 23 bytes up to the library name's
    // length byte, 70 bytes of name, and the 9-byte head of the keys array at 362. The final
    // comparison covers the whole file.
    const Bytes file = WriteSaveFile(kDefaults);

    // An ASSERT, since the slices below would run past the end of a shorter file. The size adds up
    // as 362 fixed bytes, a keys array of 9 + 10 * 6 + 66 characters = 135, a values array of 9 +
    // 10 * 6 = 69, and 1 byte of message end.
    ASSERT_EQ(file.size(), 567u);
    const Bytes prefix = B({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x46});
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 23), prefix);
    EXPECT_EQ(Bytes(file.begin() + 23, file.begin() + 93), Text(kLibraryName));
    EXPECT_EQ(Bytes(file.begin() + 362, file.begin() + 371), ArrayHead(4, 10));
    // Version 10 (ten insertions) and HashSize 17 (the prime bucket count ten entries grow to).
    EXPECT_EQ(file, DocumentedFile(kDefaults, 10, 17));
}

// Checks the bucket count without building any table, which is what makes the case of 2^40 entries
// affordable.
TEST(SaveFileFormat, HashSizeIsTheSmallestPrimeHoldingTheEntriesAtLoadFactor072) {
    struct Case {
        std::size_t count;
        std::int32_t hashSize;
    };
    // Three buckets hold 3 * 0.72 = 2.16, so two entries fit and a third needs 5. For 100 entries
    // 137 buckets hold only 98.64, while 139 hold 100.08. A count too large for the field gives
    // the largest Int32 instead of wrapping round.
    const Case cases[] = {
        {0, 3}, {2, 3}, {3, 5}, {10, 17}, {18, 29}, {100, 139}, {std::size_t{1} << 40, kInt32Max}};
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFileHashSize(c.count), c.hashSize) << c.count << " entries";
    }
}

TEST(SaveFileFormat, KeyLengthPrefixGrowsByOneByteEverySevenBits) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The lengths sit on both sides of each step: 127 is the last to fit in seven bits and 16383
    // the last to fit in fourteen. An off-by-one in the writer's continuation bit would show at
    // one of them.
    const Case cases[] = {{0, B({0x00})},
                          {127, B({0x7F})},
                          {128, B({0x80, 0x01})},
                          {16383, B({0xFF, 0x7F})},
                          {16384, B({0x80, 0x80, 0x01})}};
    for (const Case& c : cases) {
        const Entries entries = {{std::string(c.length, 'k'), 7}};
        const Bytes file = WriteSaveFile(entries);
        // The first key's length follows byte 06 and its id at offset 371.
        EXPECT_EQ(
            Bytes(file.begin() + 376, file.begin() + 376 + static_cast<std::ptrdiff_t>(c.prefix.size())),
            c.prefix)
            << c.length;
        // Reading the file back shows that the reader takes the prefix the same way; the byte
        // comparison alone would test only the writer.
        const SaveReadResult read = Read(file);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.entries, entries);
    }
}

TEST(SaveFileFormat, AssortedTablesSurviveAWriteAndARead) {
    Entries many;
    // The values run from -1000000 to 22749081, so none overflows, both signs occur and no two are
    // alike. A key paired with its neighbour's value would therefore be noticed.
    for (int i = 0; i < 3000; ++i) {
        many.push_back({"key" + std::to_string(i), i * 7919 - 1000000});
    }
    struct Case {
        const char* name;
        Entries entries;
    };
    const Case cases[] = {
        {"empty table", {}},
        {"one empty key", {{"", 5}}},
        {"ten defaults", kDefaults},
        {"non-ASCII keys", {{"Tigër", 1}, {"虎", 2}, {"🐅 spear", 3}, {"tiger", 4}}},
        {"keys of 128 and 300 bytes", {{std::string(128, 'a'), 1}, {std::string(300, 'b'), 2}, {"c", 3}}},
        {"extreme values", {{"min", kInt32Min}, {"max", kInt32Max}, {"minus one", -1}, {"zero", 0}}},
        {"keys differing only in case", {{"Hero", 1}, {"hero", 2}, {"HERO", 3}}},
        {"three thousand entries", many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = WriteSaveFile(c.entries);
        EXPECT_EQ(file[362], 0x10);  // the table part starts at the same offset whatever it holds
        const SaveReadResult read = Read(file);
        ASSERT_TRUE(read.ok) << read.error;
        // The comparison includes order, so entries must come back in the order in which they were
        // written, not sorted or rearranged by bucket.
        EXPECT_EQ(read.entries, c.entries);
        EXPECT_EQ(read.error, "");
    }
}

// ---------------------------------------------------------------------------------------------
// Reading what other writers may emit

// A three-entry save as the runtime's own serializer writes it, assembled by hand from the
// format's rules rather than by any helper of this file. It exercises the liberties that
// writer takes with this object graph: pairs in bucket order (not insertion order), the
// Version and HashSize of a table that has grown and been updated (5 and 7), values boxed as
// typed Int32 records, null Comparer and HashCodeProvider records, and the table and both
// arrays written after the member references that name them.
constexpr std::string_view kReferenceWriterFile =
    // serialization header: root object 1, header id -1, format 1.0
    "\x00"
    "\x01\x00\x00\x00"
    "\xFF\xFF\xFF\xFF"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    // library 2
    "\x0C"
    "\x02\x00\x00\x00"
    "\x46"
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    // class SavableData, object 1, one member: Data, system class Hashtable; library 2
    "\x05"
    "\x01\x00\x00\x00"
    "\x0B"
    "SavableData"
    "\x01\x00\x00\x00"
    "\x04"
    "Data"
    "\x03"
    "\x1C"
    "System.Collections.Hashtable"
    "\x02\x00\x00\x00"
    // Data: reference to object 3
    "\x09"
    "\x03\x00\x00\x00"
    // system class Hashtable, object 3, seven members, their types and type information
    "\x04"
    "\x03\x00\x00\x00"
    "\x1C"
    "System.Collections.Hashtable"
    "\x07\x00\x00\x00"
    "\x0A"
    "LoadFactor"
    "\x07"
    "Version"
    "\x08"
    "Comparer"
    "\x10"
    "HashCodeProvider"
    "\x08"
    "HashSize"
    "\x04"
    "Keys"
    "\x06"
    "Values"
    "\x00\x00\x03\x03\x00\x05\x05"
    "\x0B"
    "\x08"
    "\x1C"
    "System.Collections.IComparer"
    "\x24"
    "System.Collections.IHashCodeProvider"
    "\x08"
    // LoadFactor 0.72, Version 5, Comparer null, HashCodeProvider null, HashSize 7, Keys 4, Values 5
    "\xEC\x51\x38\x3F"
    "\x05\x00\x00\x00"
    "\x0A"
    "\x0A"
    "\x07\x00\x00\x00"
    "\x09\x04\x00\x00\x00"
    "\x09\x05\x00\x00\x00"
    // Keys: object array 4 of three strings, objects 6, 7, 8
    "\x10"
    "\x04\x00\x00\x00"
    "\x03\x00\x00\x00"
    "\x06"
    "\x06\x00\x00\x00"
    "\x05"
    "Score"
    "\x06"
    "\x07\x00\x00\x00"
    "\x09"
    "HeroLevel"
    "\x06"
    "\x08\x00\x00\x00"
    "\x06"
    "HeroXP"
    // Values: object array 5 of three Int32 records: 5000, 2, -1
    "\x10"
    "\x05\x00\x00\x00"
    "\x03\x00\x00\x00"
    "\x08\x08"
    "\x88\x13\x00\x00"
    "\x08\x08"
    "\x02\x00\x00\x00"
    "\x08\x08"
    "\xFF\xFF\xFF\xFF"
    // message end
    "\x0B"sv;

TEST(SaveFileFormat, ReadsAFileAsTheRuntimeSerializerWritesIt) {
    // The literal ends in sv, so its length counts the zero bytes; taken as a plain C string it
    // would end at its first byte. It is split into many pieces because a hex escape takes in all
    // the hex digits after it: "\x04" joined to "Data" in one piece would swallow the D and the a.
    const Bytes file = Text(kReferenceWriterFile);
    // The value bytes 88 13 00 00 are 0x1388, which is 5000, and FF FF FF FF is -1. The order is
    // that of the arrays in the file.
    const Entries expected = {{"Score", 5000}, {"HeroLevel", 2}, {"HeroXP", -1}};

    const SaveReadResult read = Read(file);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.entries, expected);

    // Our own writer differs only in Version (offset 342) and HashSize (offset 348).
    Bytes ours = WriteSaveFile(expected);
    // Equal sizes must be settled first, because the loop and the comparison rely on both files
    // having the same layout.
    ASSERT_EQ(ours.size(), file.size());
    // Copies the four bytes of each field from the reference file. Once these two permitted
    // differences are gone, a difference anywhere else fails the comparison.
    for (std::size_t i = 0; i < 4; ++i) {
        ours[342 + i] = file[342 + i];
        ours[348 + i] = file[348 + i];
    }
    EXPECT_EQ(ours, file);
}

TEST(SaveFileFormat, ReadsTheSameTableWhateverTheWriterArrangedAroundIt) {
    const Entries pairs = {{"hero", 1}, {"tiger", -2}};
    struct Case {
        const char* name;
        Bytes file;
        Entries expected;
    };
    // These files must all be accepted. Each takes one liberty with the layout or with a field
    // that does not affect the entries.
    std::vector<Case> cases;
    // The expected entries follow the file's own order, so the reader must not sort them. The
    // negative Version and the huge HashSize show that it does not check either field against the
    // number of entries.
    cases.push_back({"pairs in another order, other Version and HashSize",
                     DocumentedFile({{"tiger", -2}, {"hero", 1}}, -123456, kInt32Max),
                     {{"tiger", -2}, {"hero", 1}}});
    cases.push_back({"zero HashSize and Version", DocumentedFile(pairs, 0, 0), pairs});
    {
        Parts p;
        p.data = p.table;  // the table written in place as the value of Data
        // The table has to leave its usual place, or object id 3 would be defined twice, and a
        // repeated id is refused.
        p.table = {};
        cases.push_back({"table written in place of the reference", p.Join(), pairs});
    }
    {
        // Arrays and keys come first, the root class last with its library just before it;
        // the keys array names strings defined before and after it.
        const Bytes keys = Cat({ArrayHead(4, 2), Ref(20), Ref(21)});
        // The library record still precedes the class that names it: objects may be referred to
        // before they are defined, but libraries may not, as a refusal case below shows.
        const Bytes file = Cat({Header(), ValuesArray(pairs), Str(20, "hero"), keys, Str(21, "tiger"),
                                TableClass(TableMembers(9, 11)), Library(), SaveClass(), Ref(3), End()});
        cases.push_back({"records after the references that name them", file, pairs});
    }
    {
        Parts p;
        // The second key is only a reference here; string 7 is defined after the values array, so
        // the reader cannot resolve keys while it reads the keys array.
        p.keys = Cat({ArrayHead(4, 2), Str(6, "hero"), Ref(7)});
        p.values = Cat({ValuesArray(pairs), Str(7, "tiger")});
        cases.push_back({"a key defined after the arrays", p.Join(), pairs});
    }
    {
        Parts p;
        p.data = Cat({Library(9), Ref(3)});  // a library record may precede any object slot
        cases.push_back({"a library record inside a member value", p.Join(), pairs});
    }
    {
        std::vector<Member> members = TableMembers(2, 3);
        // Each Member moves with its type, information and value, so the sections stay in step.
        // The result is Values, Version, Keys, HashCodeProvider, HashSize, Comparer, LoadFactor,
        // which means the reader must find members by name and not by position.
        std::swap(members[0], members[6]);
        std::swap(members[2], members[5]);
        members[3].type = 0x02;  // a null comparer declared as a plain object
        members[3].info = {};
        Parts p;
        p.table = TableClass(members);
        cases.push_back({"table members in another order", p.Join(), pairs});
    }
    {
        std::vector<Member> members = TableMembers(2, 3);
        // Removes indexes 2 and 3, Comparer and HashCodeProvider. The five members left are the
        // fewest that the reader accepts.
        members.erase(members.begin() + 2, members.begin() + 4);
        Parts p;
        p.table = TableClass(members);
        cases.push_back({"null comparers left out", p.Join(), pairs});
    }
    {
        Parts p;
        // The header's root id and the id in the class record have to change together; with only
        // the first changed, the root would never be defined. Offset 1 of the class record is the
        // low byte of its id, which is enough for a value below 256.
        p.header = Header(99);
        p.saveClass = SaveClass();
        p.saveClass[1] = 99;  // the root class takes object id 99
        cases.push_back({"another root object id", p.Join(), pairs});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveReadResult read = Read(c.file);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.entries, c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Refusing everything else

TEST(SaveFileFormat, RefusesEveryMalformedFileWithItsReason) {
    // This file is 414 bytes long with its message end at offset 413. The framing cases cut,
    // extend or alter it directly.
    const Bytes valid = Parts{}.Join();
    // Replaces one member of an otherwise correct table. The other six stay valid, so the refusal
    // can be traced to the member given.
    const auto members = [](std::size_t index, Member changed) {
        std::vector<Member> m = TableMembers(2, 3);
        m[index] = std::move(changed);
        return TableClass(m);
    };
    // Leaves one member out and lets the member count follow, so the record is consistent and only
    // the absence is wrong.
    const auto without = [](std::size_t index) {
        std::vector<Member> m = TableMembers(2, 3);
        m.erase(m.begin() + static_cast<std::ptrdiff_t>(index));
        return TableClass(m);
    };
    // A string wrapped in eight arrays of one element, each new array outside the last, so the
    // outermost has id 57. The ids differ from one another and from those in the file, because a
    // repeated id would be refused for another reason and hide the depth check.
    Bytes nested = Str(60, "deep");
    for (std::int32_t id = 50; id < 58; ++id) {
        nested = Cat({ArrayHead(id, 1), nested});
    }
    // The type information that belongs at index 3, reused so that the only thing wrong with the
    // member 'Evil' is its name.
    const Bytes hashtableMember = Lps("System.Collections.IHashCodeProvider");

    struct Case {
        const char* name;
        Bytes file;
        std::string reason;  // a fragment of the expected one-line reason
    };
    // The offsets in the reasons follow from the record sizes: 17 of header and 76 of library lead
    // to the class at 93, its 60 bytes to the value of Data at 153, that 5-byte reference to the
    // table at 158, and the table's 204 bytes to the keys array at 362. The first key's length
    // byte is at 376, after 9 bytes of array head, a record byte and a 4-byte id. Changing the
    // size of an early record means changing these texts.
    std::vector<Case> cases = {
        // Framing.
        {"empty file", {}, "truncated serialization header at offset 0"},
        {"first record not a header", Cat({B({0x01}), Bytes(valid.begin() + 1, valid.end())}),
         "not a save file"},
        {"format version 2.0", With(&Parts::header, Header(1, 2)), "unsupported format version 2.0"},
        {"message end missing", Bytes(valid.begin(), valid.end() - 1),
         "missing message end at offset " + std::to_string(valid.size() - 1)},
        {"byte after message end", Cat({valid, B({0x00})}),
         "trailing bytes after message end at offset " + std::to_string(valid.size() - 1)},
        {"unknown record byte", With(&Parts::end, Cat({B({0x99}), End()})), "unknown record type 0x99"},
        {"general array record", With(&Parts::end, Cat({B({0x07}), End()})),
         "unexpected record 0x07 (general array)"},
        {"member reference between objects", With(&Parts::end, Cat({Ref(3), End()})),
         "unexpected record 0x09 (member reference)"},
        {"message end inside an array", With(&Parts::keys, Cat({ArrayHead(4, 2), End()})),
         "unexpected record 0x0B (message end)"},
        {"library defined twice", With(&Parts::library, Cat({Library(), Library()})),
         "library id 2 defined twice"},
        {"object id defined twice", With(&Parts::keys, Array(4, 2, {Str(6, "a"), Str(6, "b")})),
         "object id 6 defined twice"},

        // The root and its one member.
        {"root class Foo", With(&Parts::saveClass, SaveClass("Foo")),
         "root object is 'Foo', expected 'SavableData'"},
        {"root id naming the table", With(&Parts::header, Header(3)),
         "root object is 'System.Collections.Hashtable', expected 'SavableData'"},
        {"root id naming nothing", With(&Parts::header, Header(9)), "root object id 9 is never defined"},
        {"SavableData as a system class", With(&Parts::saveClass, Patched(SaveClass(), 0, 0x04)),
         "'SavableData' at offset 93 is written as a system class"},
        {"SavableData in an undefined library", With(&Parts::saveClass, SaveClass("SavableData", 9)),
         "names library id 9, which is not defined before it"},
        {"Data declared as Object", With(&Parts::saveClass, SaveClass("SavableData", 2, 0x02)),
         "has member 'Data' of type Object, expected 'Data' of type 'System.Collections.Hashtable'"},
        {"SavableData with two members", With(&Parts::saveClass, Patched(SaveClass(), 17, 2)),
         "has 2 members, expected 1"},
        {"Data null", With(&Parts::data, Null()), "Data is null"},
        {"Data an Int32 record", With(&Parts::data, Int(5)), "unexpected record 0x08 (primitive value)"},
        {"Data a null run", With(&Parts::data, B({0x0D, 0x01})), "unexpected record 0x0D (null run)"},
        {"Data referring to a string", With(&Parts::data, Ref(6)),
         "Data refers to a string, expected 'System.Collections.Hashtable'"},
        {"Data referring to the root", With(&Parts::data, Ref(1)),
         "reference cycle: Data at offset 153 refers back to object id 1"},
        {"Data referring to nothing", With(&Parts::data, Ref(42)),
         "dangling reference to object id 42 at offset 153"},

        // The table's class record.
        {"table claiming 2^31 - 1 members", With(&Parts::table, TableClass(TableMembers(2, 3), kInt32Max)),
         "has 2147483647 members, expected 5 to 7"},
        {"table with an unknown member",
         With(&Parts::table, members(3, {"Evil", 0x03, hashtableMember, Null()})),
         "unexpected member 'Evil'"},
        {"table declaring a member twice", With(&Parts::table, members(2, {"Keys", 0x05, {}, Ref(4)})),
         "declares member 'Keys' twice"},
        {"table without Keys", With(&Parts::table, without(5)), "lacks member 'Keys'"},
        {"Version declared as Int64",
         With(&Parts::table, members(1, {"Version", 0x00, B({0x09}), Cat({I32(0), I32(0)})})),
         "member 'Version' has type Int64, expected Int32"},
        {"Keys declared as a string array", With(&Parts::table, members(5, {"Keys", 0x06, {}, Ref(4)})),
         "member 'Keys' has type String[], expected Object[]"},
        {"unknown member type byte", With(&Parts::table, members(5, {"Keys", 0x2A, {}, Ref(4)})),
         "unknown type 0x2A of member 'Keys'"},
        {"a Comparer object",
         With(&Parts::table, members(2, {"Comparer", 0x03, Lps("System.Collections.IComparer"), Ref(9)})),
         "the table's Comparer at offset 346 is not null"},
        {"a class the game never writes",
         With(&Parts::keys,
              Array(4, 2, {Str(6, "hero"), Cat({B({0x04}), I32(7), Lps("System.Diagnostics.Process")})})),
         "unexpected class 'System.Diagnostics.Process'"},

        // Keys and values.
        {"Keys and Values the same array",
         With(&Parts::table, TableClass(TableMembers(2, 3, Ref(4), Ref(4)))),
         "Keys and Values are the same array (object id 4)"},
        {"Keys referring to a string", With(&Parts::table, TableClass(TableMembers(2, 3, Ref(6)))),
         "Keys refers to a string, expected an object array"},
        {"Values referring to nothing", With(&Parts::table, TableClass(TableMembers(2, 3, Ref(4), Ref(77)))),
         "dangling reference to object id 77"},
        {"more keys than values", With(&Parts::values, ValuesArray({{"hero", 1}})),
         "the table has 2 keys but 1 values"},
        {"Int32 key", With(&Parts::keys, Array(4, 2, {Int(7), Str(7, "tiger")})),
         "key at index 0 is an Int32, expected a string"},
        {"null key", With(&Parts::keys, Array(4, 2, {Str(6, "hero"), Null()})), "key at index 1 is null"},
        {"key array holding itself", With(&Parts::keys, Array(4, 2, {Str(6, "hero"), Ref(4)})),
         "reference cycle: key at index 1"},
        {"duplicate keys", With(&Parts::keys, KeysArray({{"hero", 0}, {"hero", 0}})),
         "duplicate key 'hero' at index 1"},
        {"one string used as both keys", With(&Parts::keys, Array(4, 2, {Str(6, "hero"), Ref(6)})),
         "duplicate key 'hero' at index 1"},
        {"Int64 value", With(&Parts::values, Array(5, 2, {Int(1), B({0x08, 0x09}), I32(0), I32(0)})),
         "is of type Int64, expected Int32"},
        {"string value", With(&Parts::values, Array(5, 2, {Str(30, "5000"), Int(1)})),
         "value of key 'hero' refers to a string, expected an Int32"},
        {"null value", With(&Parts::values, Array(5, 2, {Int(1), Null()})),
         "value of key 'tiger' is null, expected an Int32"},
        {"values as a short null run", With(&Parts::values, Array(5, 2, {B({0x0D, 0x02})})),
         "value of key 'hero' is null"},
        {"values as a long null run", With(&Parts::values, Array(5, 2, {B({0x0E}), I32(2)})),
         "value of key 'hero' is null"},
        {"null run overflowing its array", With(&Parts::values, Array(5, 2, {B({0x0D, 0x03})})),
         "run of 3 nulls at offset"},
        {"empty null run", With(&Parts::values, Array(5, 2, {B({0x0E}), I32(0)})), "run of 0 nulls"},
        {"object nobody refers to", With(&Parts::end, Cat({Str(40, "stowaway"), End()})),
         "object id 40 at offset"},
        {"objects nested too deeply", With(&Parts::keys, Array(4, 2, {Str(6, "hero"), nested})),
         "objects nested too deeply"},

        // Counts and lengths that the bytes cannot hold, and malformed lengths.
        {"array claiming 2^31 - 1 elements", With(&Parts::keys, ArrayHead(4, kInt32Max)),
         "truncated array at offset 362: 2147483647 elements claimed"},
        {"array claiming -2^31 elements", With(&Parts::keys, ArrayHead(4, kInt32Min)),
         "negative element count -2147483648"},
        {"string claiming 2^31 - 1 bytes",
         With(&Parts::keys, Array(4, 2, {StrHead(6, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})})),
         "2147483647 bytes claimed"},
        {"string length in six bytes",
         With(&Parts::keys, Array(4, 2, {StrHead(6, {0x84, 0x80, 0x80, 0x80, 0x80, 0x00})})),
         "longer than 5 bytes"},
        {"string length beyond 31 bits",
         With(&Parts::keys, Array(4, 2, {StrHead(6, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F})})), "exceeds 2^31 - 1"},
        {"string length not in its shortest form",
         With(&Parts::keys, Array(4, 2, {StrHead(6, {0x84, 0x00}), Text("hero"), Str(7, "tiger")})),
         "not in its shortest form"},
        {"string cut short", Bytes(valid.begin(), valid.begin() + 380),
         "truncated string at offset 376: 4 bytes claimed, 3 remain"},
    };
    // Not UTF-8: a broken pair, a surrogate, an overlong '/', a code point past U+10FFFF, a lone
    // continuation byte.
    for (const Bytes& bad :
         {B({0xC3, 0x28}), B({0xED, 0xA0, 0x80}), B({0xC0, 0xAF}), B({0xF4, 0x90, 0x80, 0x80}), B({0x80})}) {
        // The length is correct and, at four bytes or fewer, fits in one prefix byte, so the
        // encoding is the only thing wrong. The reason names offset 376, where the length byte
        // stands, and not the faulty byte itself.
        const Bytes key = Cat({StrHead(6, {static_cast<std::uint8_t>(bad.size())}), bad});
        cases.push_back({"key that is not UTF-8", With(&Parts::keys, Array(4, 2, {key, Str(7, "tiger")})),
                         "invalid UTF-8 in string at offset 376"});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveReadResult read = Read(c.file);
        EXPECT_FALSE(read.ok);
        // A refused file must give no entries at all, even when the fault comes after some pairs
        // could have been read, so that a caller cannot pick up part of a table.
        EXPECT_TRUE(read.entries.empty());
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        // Some reasons quote names and keys taken from the file, yet the reason must stay on one
        // line.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
}

TEST(SaveFileFormat, RefusesAFileCutShortAtAnyOffset) {
    // The 200-character key has a two-byte length prefix, C8 01, and the ë in the last key takes
    // two bytes. Cuts therefore fall inside a length and inside a character, and both must be
    // reported as missing data and not as a bad length or invalid UTF-8.
    const Bytes file =
        WriteSaveFile(Entries{{"HeroLevel", 3}, {std::string(200, 'x'), -1}, {"Tigër", kInt32Min}});
    // Starts at the empty file and stops one byte short of the whole, where only the message end
    // is missing.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const SaveReadResult read =
            Read(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
        ASSERT_FALSE(read.ok) << length;
        const bool named =
            read.error.starts_with("truncated ") || read.error.starts_with("missing message end");
        ASSERT_TRUE(named) << length << ": " << read.error;
    }
}

TEST(SaveFileFormat, AnyOneCorruptedByteIsRefusedOrStillReadsAsAConsistentTable) {
    const Bytes file = WriteSaveFile(Entries{{"HeroLevel", 3}, {"Score", 5000}, {"lorry", 1}});
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        // The masks flip the lowest bit, the highest bit and all eight bits. None is zero, so the
        // byte changes each time; with 436 bytes this makes 1308 damaged files.
        for (int mask : {0x01, 0x80, 0xFF}) {
            Bytes bad = file;
            bad[offset] = static_cast<std::uint8_t>(bad[offset] ^ mask);
            const SaveReadResult read = Read(bad);
            // Damage may be accepted, for example when it turns the value 3 into 2, so the result
            // is not compared with the original entries. What must hold is that the entries read
            // can be written and read again unchanged, which would fail for a table with duplicate
            // keys or invalid text.
            if (read.ok) {
                // Only content the reader ignores or carries (ids, Version, values) may change.
                const SaveReadResult again = Read(WriteSaveFile(read.entries));
                ASSERT_TRUE(again.ok) << offset;
                EXPECT_EQ(again.entries, read.entries) << offset;
            } else {
                EXPECT_FALSE(read.error.empty()) << offset;
                EXPECT_EQ(read.error.find('\n'), std::string::npos) << offset;
            }
        }
    }
}

TEST(SaveFileFormat, RefusesAMegabyteOfRandomBytesWithOrWithoutAValidStart) {
    const Bytes valid = WriteSaveFile(kDefaults);
    struct Case {
        const char* name;
        std::size_t keptPrefix;  // bytes of a valid file before the garbage
    };
    // The kept lengths are record boundaries: 17 ends the header and 362 ends the table's class
    // record. With 362 bytes kept, the garbage is read where the keys array should start, so the
    // test reaches past the first checks.
    const Case cases[] = {{"pure garbage", 0}, {"after the header", 17}, {"after the fixed part", 362}};
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // The standard fixes the sequence that mt19937 yields for a seed, so a failure can be
            // repeated from the seed named in the trace. A standard distribution would not give
            // that across libraries, which is why the low byte is taken directly.
            std::mt19937 random(seed);
            Bytes garbage(std::size_t{1} << 20);
            for (std::uint8_t& b : garbage) {
                b = static_cast<std::uint8_t>(random());
            }
            // Overwrites the start and does not insert, so the input stays exactly 1048576 bytes
            // long in all three cases.
            std::copy(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(c.keptPrefix),
                      garbage.begin());
            const SaveReadResult read = Read(garbage);
            EXPECT_FALSE(read.ok);
            EXPECT_FALSE(read.error.empty());
        }
    }
}

}  // namespace
}  // namespace kestrava
