#include "save/SaveFileFormat.h"

#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>

#include "save/SaveFileBytes.h"

namespace kestrava {
namespace {

using namespace saveformat;

constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Object ids as the writer hands them out; a reader takes whatever ids a file uses.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kTableId = 3;
constexpr std::int32_t kKeysId = 4;
constexpr std::int32_t kValuesId = 5;
constexpr std::int32_t kFirstKeyId = 6;

// The table's load factor as the runtime stores it (0.72 of the default 1.0).
constexpr std::uint32_t kLoadFactorBits = 0x3F3851ECu;
// __builtin_bit_cast rather than std::bit_cast: the browser build's C++ library lacks the latter.
static_assert(__builtin_bit_cast(std::uint32_t, 0.72f) == kLoadFactorBits);

// Appends little-endian fields; calls chain so that one record reads as one line.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t capacity) { out_.reserve(capacity); }

    ByteWriter& Byte(std::uint8_t b) {
        out_.push_back(b);
        return *this;
    }
    ByteWriter& UInt32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(v >> shift));
        }
        return *this;
    }
    ByteWriter& Int32(std::int32_t v) { return UInt32(static_cast<std::uint32_t>(v)); }
    // Length-prefixed string: the byte count in 7-bit groups, low group first, then the bytes.
    ByteWriter& String(std::string_view s) {
        auto length = static_cast<std::uint32_t>(s.size());
        for (; length >= 0x80u; length >>= 7) {
            Byte(static_cast<std::uint8_t>(length | 0x80u));
        }
        Byte(static_cast<std::uint8_t>(length));
        for (char c : s) {
            Byte(static_cast<std::uint8_t>(c));
        }
        return *this;
    }
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

bool IsPrime(std::uint64_t n) {
    if (n < 2) {
        return false;
    }
    for (std::uint64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::int32_t SaveFileHashSize(std::size_t count) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int32_t>::max();  // 2^31 - 1, a prime
    // ceil(count / 0.72) == ceil(count * 25 / 18), in integers.
    std::uint64_t wanted = count >= kLargest ? kLargest : (static_cast<std::uint64_t>(count) * 25 + 17) / 18;
    if (wanted < 3) {
        wanted = 3;
    }
    while (wanted < kLargest && !IsPrime(wanted)) {
        ++wanted;
    }
    return static_cast<std::int32_t>(wanted);
}

std::vector<std::uint8_t> WriteSaveFile(std::span<const SaveEntry> entries) {
    const auto count = static_cast<std::int32_t>(entries.size());
    std::size_t size = 362 + 9 + 9 + 6 * entries.size() + 1;
    for (const SaveEntry& entry : entries) {
        size += 10 + entry.key.size();
    }
    ByteWriter w(size);
    // Header: root object 1, no remoting header (-1), format version 1.0.
    w.Byte(Record::SerializedStreamHeader).Int32(kRootId).Int32(-1).Int32(1).Int32(0);
    w.Byte(Record::BinaryLibrary).Int32(kLibraryId).String(kLibraryName);
    // SavableData: one member, Data, a Hashtable; its value refers to the table.
    w.Byte(Record::ClassWithMembersAndTypes).Int32(kRootId).String(kSaveClass).Int32(1).String(kDataMember);
    w.Byte(MemberType::SystemClass).String(kTableClass).Int32(kLibraryId);
    w.Byte(Record::MemberReference).Int32(kTableId);

    w.Byte(Record::SystemClassWithMembersAndTypes).Int32(kTableId).String(kTableClass);
    w.Int32(static_cast<std::int32_t>(kTableMemberCount));
    for (const TableMember& member : kTableMembers) {
        w.String(member.name);
    }
    for (const TableMember& member : kTableMembers) {
        w.Byte(member.type);
    }
    for (const TableMember& member : kTableMembers) {
        if (member.type == MemberType::Primitive) {
            w.Byte(member.primitive);
        } else if (member.type == MemberType::SystemClass) {
            w.String(member.typeName);
        }
    }
    // LoadFactor; Version: a table that took each entry once was modified `count` times;
    // Comparer and HashCodeProvider: null, plain case-sensitive keys; HashSize; Keys; Values.
    w.UInt32(kLoadFactorBits).Int32(count).Byte(Record::ObjectNull).Byte(Record::ObjectNull);
    w.Int32(SaveFileHashSize(entries.size()));
    w.Byte(Record::MemberReference).Int32(kKeysId).Byte(Record::MemberReference).Int32(kValuesId);

    w.Byte(Record::ArraySingleObject).Int32(kKeysId).Int32(count);
    std::uint32_t stringId = kFirstKeyId;
    for (const SaveEntry& entry : entries) {
        w.Byte(Record::BinaryObjectString).UInt32(stringId++).String(entry.key);
    }
    w.Byte(Record::ArraySingleObject).Int32(kValuesId).Int32(count);
    for (const SaveEntry& entry : entries) {
        w.Byte(Record::MemberPrimitiveTyped).Byte(Primitive::Int32).Int32(entry.value);
    }
    w.Byte(Record::MessageEnd);
    return w.Take();
}

}  // namespace kestrava
