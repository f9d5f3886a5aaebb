#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// The byte values and fixed names of save.dat that both the writer and the reader of the save
// file speak: record types, member types, primitive types, the two class names and the members
// the table's class record declares. Private to save/: nothing outside the save file format
// includes it.
namespace kestrava::saveformat {

// Record type bytes of the format.
namespace Record {
inline constexpr std::uint8_t SerializedStreamHeader = 0x00;
inline constexpr std::uint8_t SystemClassWithMembersAndTypes = 0x04;
inline constexpr std::uint8_t ClassWithMembersAndTypes = 0x05;
inline constexpr std::uint8_t BinaryObjectString = 0x06;
inline constexpr std::uint8_t MemberPrimitiveTyped = 0x08;
inline constexpr std::uint8_t MemberReference = 0x09;
inline constexpr std::uint8_t ObjectNull = 0x0A;
inline constexpr std::uint8_t MessageEnd = 0x0B;
inline constexpr std::uint8_t BinaryLibrary = 0x0C;
inline constexpr std::uint8_t ObjectNullMultiple256 = 0x0D;
inline constexpr std::uint8_t ObjectNullMultiple = 0x0E;
inline constexpr std::uint8_t ArraySingleObject = 0x10;
}  // namespace Record

// How a class record declares the type of a member.
namespace MemberType {
inline constexpr std::uint8_t Primitive = 0;
// 1 (String) and 6 (String[]) are only ever named in messages.
inline constexpr std::uint8_t Object = 2;
inline constexpr std::uint8_t SystemClass = 3;
inline constexpr std::uint8_t Class = 4;
inline constexpr std::uint8_t ObjectArray = 5;
inline constexpr std::uint8_t PrimitiveArray = 7;
}  // namespace MemberType

namespace Primitive {
inline constexpr std::uint8_t Int32 = 8;
inline constexpr std::uint8_t Single = 11;
}  // namespace Primitive

inline constexpr std::string_view kSaveClass = "SavableData";
inline constexpr std::string_view kDataMember = "Data";
inline constexpr std::string_view kTableClass = "System.Collections.Hashtable";

// The members the table's class record declares, in the order the writer emits them.
struct TableMember {
    std::string_view name;
    std::string_view typeName;  // for MemberType::SystemClass
    std::uint8_t type;
    std::uint8_t primitive;  // for MemberType::Primitive
    bool required;           // the null comparers may be left out by a writer
};

inline constexpr TableMember kTableMembers[] = {
    {"LoadFactor", "", MemberType::Primitive, Primitive::Single, true},
    {"Version", "", MemberType::Primitive, Primitive::Int32, true},
    {"Comparer", "System.Collections.IComparer", MemberType::SystemClass, 0, false},
    {"HashCodeProvider", "System.Collections.IHashCodeProvider", MemberType::SystemClass, 0, false},
    {"HashSize", "", MemberType::Primitive, Primitive::Int32, true},
    {"Keys", "", MemberType::ObjectArray, 0, true},
    {"Values", "", MemberType::ObjectArray, 0, true},
};
inline constexpr std::size_t kTableMemberCount = std::size(kTableMembers);
inline constexpr std::size_t kRequiredTableMembers = 5;

}  // namespace kestrava::saveformat
