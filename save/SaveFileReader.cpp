/*
 * Parses a save file in two stages. The first walks the records from the header to the message end
 * and stores each object under its id, leaving references as bare ids because a target may come
 * later in the file. The second starts at the root id and follows those ids through the table to
 * its two arrays, pairing keys with values. Both stages report through one error text that keeps
 * the first reason, and that text also stops further reading. Texts stay views into the caller's
 * bytes until a key is copied into an entry.
 */
#include "save/SaveFileFormat.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "engine/Printable.h"
#include "engine/Utf8.h"
#include "save/SaveFileBytes.h"

namespace kestrava {
namespace {

using namespace saveformat;

// Objects inside objects: the deepest a save table goes is SavableData > table > array > key.
constexpr int kMaxNesting = 8;

// The leading space lets callers append the result straight to a phrase.
std::string At(std::size_t offset) { return " at offset " + std::to_string(offset); }

// Always two digits, so 0x0A prints as "0x0A": the high half gives '0', the low half 'A'.
std::string Hex(std::uint8_t b) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[b >> 4] + kDigits[b & 0x0F];
}

// A text from the file made safe for a one-line message: quoted, escaped as everything printed
// from a save file is, cut after 40 bytes on a character boundary.
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::size_t shown = text.size();
    if (shown > kShown) {
        shown = kShown;
        // A byte of the form 10xxxxxx continues a character, so a cut in front of it would split
        // one. With a two-byte character at bytes 39 and 40, byte 40 is such a byte, shown drops
        // to 39 and the whole character is left out.
        while (shown > 0 && (static_cast<std::uint8_t>(text[shown]) & 0xC0u) == 0x80u) {
            --shown;
        }
    }
    return "'" + Printable(text.substr(0, shown)) + (shown < text.size() ? "'..." : "'");
}

// The type byte is the index. Types 18 to 20 and those above 22 give an empty name, which
// UnexpectedRecord takes as the sign of an unknown type.
std::string RecordName(std::uint8_t type) {
    constexpr std::string_view kNames[] = {"serialization header",
                                           "class with id",
                                           "system class without member types",
                                           "class without member types",
                                           "system class",
                                           "class",
                                           "string",
                                           "general array",
                                           "primitive value",
                                           "member reference",
                                           "null",
                                           "message end",
                                           "library",
                                           "null run",
                                           "null run",
                                           "primitive array",
                                           "object array",
                                           "string array",
                                           "",
                                           "",
                                           "",
                                           "method call",
                                           "method return"};
    return type < std::size(kNames) ? std::string(kNames[type]) : std::string();
}

// Codes without a name in the list (0, 4 and those above 18) are shown by number, for example
// "primitive type 0x04".
std::string PrimitiveName(std::uint8_t type) {
    constexpr std::string_view kNames[] = {
        "",      "Boolean", "Byte",     "Char",     "",       "Decimal", "Double", "Int16", "Int32", "Int64",
        "SByte", "Single",  "TimeSpan", "DateTime", "UInt16", "UInt32",  "UInt64", "Null",  "String"};
    if (type < std::size(kNames) && !kNames[type].empty()) {
        return std::string(kNames[type]);
    }
    return "primitive type " + Hex(type);
}

// Names a member's declared type for a message. Class types show the name they carry. A primitive
// array matches no entry of the list and ends at the last line, where the element type gets "[]",
// as in "Int32[]".
std::string MemberTypeName(std::uint8_t type, std::uint8_t primitive, std::string_view typeName) {
    constexpr std::string_view kNames[] = {"", "String", "Object", "", "", "Object[]", "String[]"};
    if (type == MemberType::SystemClass || type == MemberType::Class) {
        return Quote(typeName);
    }
    if (type < std::size(kNames) && !kNames[type].empty()) {
        return std::string(kNames[type]);
    }
    return PrimitiveName(primitive) + (type == MemberType::Primitive ? "" : "[]");
}

// One member value or array element before references are resolved.
struct Slot {
    // Null comes first and is the default, so a slot that was never filled reads as null.
    enum class Kind : std::uint8_t { Null, Int32, Reference };
    Kind kind = Kind::Null;
    std::int32_t number = 0;  // the Int32, the referenced object id, or how many nulls in a row
    std::size_t offset = 0;   // where the slot's record starts
};

// The order matters: Describe uses the value as an index into its list of names.
enum class ObjectKind : std::uint8_t { String, SaveData, Table, Array };

// One struct serves all four kinds. Only the fields marked for its kind are filled; the others
// keep their defaults, so check kind before using them.
struct Object {
    ObjectKind kind = ObjectKind::String;
    std::int32_t id = 0;
    std::size_t offset = 0;
    std::string_view text;       // String: points into the file's bytes
    Slot data;                   // SaveData: the value of Data
    Slot keys;                   // Table
    Slot values;                 // Table
    std::int32_t length = 0;     // Array: element count
    std::vector<Slot> elements;  // Array: consecutive nulls are merged into one slot
};

std::string Describe(const Object& object) {
    constexpr std::string_view kNames[] = {"a string", "'SavableData'", "'System.Collections.Hashtable'",
                                           "an object array"};
    return std::string(kNames[static_cast<std::size_t>(object.kind)]);
}

// One declared member of a class record. primitive stays 0 for types that carry no primitive code,
// which is what lets ReadTableValues compare it with the 0 that kTableMembers holds for Keys and
// Values.
struct MemberInfo {
    std::string_view name;
    std::uint8_t type = 0;
    std::uint8_t primitive = 0;
    std::string_view typeName;
};

// Where a slot stands: a class member holds an object, a reference or null; an array element
// may also be an Int32 record or a run of nulls; a comparer member may only be null.
enum class Place : std::uint8_t { Member, Element, NullOnly };

// Holds the state of one parse. The position only moves forward and nothing is reset, so each file
// needs a new reader.
class SaveFileReader {
public:
    explicit SaveFileReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    SaveReadResult Read() {
        ReadHeader();
        while (ReadTopLevelRecord()) {
        }
        SaveReadResult result;
        // Resolve may run only after the whole file was read without a failure, because references
        // can point forward and it keeps pointers into objects_, which must no longer grow.
        result.ok = !Failed() && Resolve(result.entries);
        if (!result.ok) {
            result.entries.clear();
            result.error = error_;
        }
        return result;
    }

private:
    // Field reads. The first failure is kept and every read after it yields zero or an empty
    // text, so a record is read straight through and its outcome checked where it matters.
    bool Failed() const { return !error_.empty(); }

    // Returns false so that a bool method can end with "return Fail(...)". The reason must not be
    // empty, since an empty error_ means that nothing has failed. Later reasons are dropped
    // because they usually follow from the first.
    bool Fail(std::string reason) {
        if (!Failed()) {
            error_ = std::move(reason);
        }
        return false;
    }

    // Cannot wrap below zero: every read checks its size before it moves pos_, so pos_ never
    // passes the end.
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    // Also answers false after an earlier failure, even when enough bytes remain. That freezes
    // pos_ and makes the later field reads yield zero.
    bool Need(std::size_t count, std::string_view what) {
        if (!Failed() && Remaining() < count) {
            Fail("truncated " + std::string(what) + At(pos_));
        }
        return !Failed();
    }

    std::uint8_t Byte(std::string_view what) { return Need(1, what) ? bytes_[pos_++] : 0; }

    std::uint32_t UInt32(std::string_view what) {
        std::uint32_t value = 0;
        if (Need(4, what)) {
            for (int i = 0; i < 4; ++i) {
                // Lowest byte first: the bytes 01 02 00 00 give 1 + 2 * 256 = 513. The cast comes
                // before the shift so that the top byte is not shifted into the sign bit of an
                // int.
                value |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
            }
        }
        return value;
    }

    // Reuses the same four bytes as a signed number, so FF FF FF FF is -1. Counts and run lengths
    // can therefore be negative and are checked by their readers.
    std::int32_t Int32(std::string_view what) { return static_cast<std::int32_t>(UInt32(what)); }

    // A length-prefixed string. The byte count comes in 7-bit groups, low group first: at most
    // five bytes, in the shortest form, at most 2^31 - 1, and no more than the bytes that remain.
    std::string_view String(std::string_view what) {
        const std::size_t at = pos_;
        const auto where = [&] { return std::string(what) + At(at); };
        std::uint32_t length = 0;
        // Has no end condition because the body always leaves: a fifth byte with its high bit set
        // is above 0x07 and is refused. For example, 85 02 is 5 + 2 * 128 = 261.
        for (int i = 0;; ++i) {
            const std::uint8_t b = Byte(what);
            if (Failed()) {
                return {};
            }
            // The first four bytes supply 28 bits, so only three more fit under 2^31. A fifth byte
            // of 0x07 with all lower bits set gives exactly 2^31 - 1.
            if (i == 4 && b > 0x07) {
                Fail("length of " + where() +
                     ((b & 0x80u) != 0 ? " is longer than 5 bytes" : " exceeds 2^31 - 1"));
                return {};
            }
            length |= static_cast<std::uint32_t>(b & 0x7Fu) << (7 * i);
            if ((b & 0x80u) == 0) {
                // A last group of zero adds nothing: 85 00 means 5, just as 05 does. A single 00
                // is the empty string and stays allowed, hence the test on i.
                if (i > 0 && b == 0) {
                    Fail("length of " + where() + " is not in its shortest form");
                    return {};
                }
                break;
            }
        }
        // Must come before the view is made, or the view would reach past the end of the file.
        if (length > Remaining()) {
            Fail("truncated " + where() + ": " + std::to_string(length) + " bytes claimed, " +
                 std::to_string(Remaining()) + " remain");
            return {};
        }
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        // The text is returned even when this fails, so a caller has to look at Failed() before
        // relying on it.
        if (!IsValidUtf8(text)) {
            Fail("invalid UTF-8 in " + where());
        }
        return text;
    }

    // Records.

    void ReadHeader() {
        const std::uint8_t type = Byte("serialization header");
        if (!Failed() && type != Record::SerializedStreamHeader) {
            Fail("not a save file: first record is " + Hex(type) + ", expected the serialization header");
        }
        // Only stored here. Whether an object with this id exists is not known until all records
        // are read, so Resolve checks it.
        rootId_ = Int32("serialization header");
        Int32("serialization header");  // names a remoting header, which a save file never carries
        const std::int32_t major = Int32("serialization header");
        const std::int32_t minor = Int32("serialization header");
        // The Failed() test matters: after a truncated header both numbers are zero, and a message
        // would be built about a version the file never stated.
        if (!Failed() && (major != 1 || minor != 0)) {
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
    }

    // One record between the header and the message end; false once the file is done or refused.
    bool ReadTopLevelRecord() {
        // Catches a failure from ReadHeader, since Read calls this method without checking the
        // header's outcome.
        if (Failed()) {
            return false;
        }
        const std::size_t at = pos_;
        // Tested before the type byte is read, so that a file ending here is reported as lacking
        // its message end and not as a truncated record type.
        if (Remaining() == 0) {
            return Fail("missing message end" + At(at));
        }
        const std::uint8_t type = Byte("record type");
        if (type == Record::MessageEnd) {
            // The message end has to be the very last byte. False is returned with or without
            // trailing bytes, and Read tells the two cases apart by Failed().
            if (Remaining() != 0) {
                Fail("trailing bytes after message end" + At(at) + " (" + std::to_string(Remaining()) +
                     " more)");
            }
            return false;
        }
        if (type == Record::BinaryLibrary) {
            ReadLibrary(at);
        } else if (IsObjectRecord(type)) {
            // Records at this level start at depth 0; ReadSlot adds one for each object written
            // inside another.
            ReadObject(type, at, 0);
        } else {
            UnexpectedRecord(type, at);
        }
        return !Failed();
    }

    // These four records carry an object id and can be the target of a reference. Other
    // object-like records of the format, such as string arrays, are left to UnexpectedRecord.
    static bool IsObjectRecord(std::uint8_t type) {
        return type == Record::SystemClassWithMembersAndTypes || type == Record::ClassWithMembersAndTypes ||
               type == Record::BinaryObjectString || type == Record::ArraySingleObject;
    }

    void UnexpectedRecord(std::uint8_t type, std::size_t at) {
        const std::string name = RecordName(type);
        Fail(name.empty() ? "unknown record type " + Hex(type) + At(at)
                          : "unexpected record " + Hex(type) + " (" + name + ")" + At(at));
    }

    // Called for libraries between objects and for those standing in front of a slot's value. The
    // ids collected here are what ReadSaveDataValues checks its own library id against.
    void ReadLibrary(std::size_t at) {
        const std::int32_t id = Int32("library id");
        String("library name");  // any name will do: the reader never loads what it names
        if (!Failed() && !libraries_.insert(id).second) {
            Fail("library id " + std::to_string(id) + " defined twice" + At(at));
        }
    }

    // Reads the object record whose type byte was just read, defines the object and returns its id.
    std::int32_t ReadObject(std::uint8_t type, std::size_t at, int depth) {
        // Recursion runs through here: ReadElements and ReadClass call ReadSlot, which calls back
        // for an object written in place. After a failure the returned id means nothing.
        Object object;
        object.offset = at;
        object.id = Int32("object id");
        if (type == Record::BinaryObjectString) {
            object.kind = ObjectKind::String;
            object.text = String("string");
        } else if (type == Record::ArraySingleObject) {
            ReadElements(object, depth);
        } else {
            ReadClass(object, type == Record::SystemClassWithMembersAndTypes, depth);
        }
        // Taken before Define moves the object away.
        const std::int32_t id = object.id;
        // Comes after the contents are read, so an inner object enters objects_ before the one
        // that holds it: a key string written inside the Keys array is stored ahead of the array.
        Define(std::move(object));
        return id;
    }

    void Define(Object&& object) {
        if (Failed()) {
            return;
        }
        // Id 0 is refused for an object, so no reference to 0 can ever be resolved.
        if (object.id == 0) {
            Fail("object id 0" + At(object.offset));
            return;
        }
        // The index holds a position and not a pointer because objects_ moves its contents when it
        // grows. The current size is the place the object gets from the push_back below, so
        // nothing may be added in between.
        const auto [it, inserted] = index_.emplace(object.id, objects_.size());
        if (!inserted) {
            Fail("object id " + std::to_string(object.id) + " defined twice (offsets " +
                 std::to_string(objects_[it->second].offset) + " and " + std::to_string(object.offset) + ")");
            return;
        }
        objects_.push_back(std::move(object));
    }

    void ReadElements(Object& array, int depth) {
        array.kind = ObjectKind::Array;
        array.length = Int32("array element count");
        if (Failed()) {
            return;
        }
        // Built from the array's own offset, so a message names the array and not the element
        // being read.
        const std::string where = "array" + At(array.offset);
        if (array.length < 0) {
            Fail(where + " has a negative element count " + std::to_string(array.length));
            return;
        }
        // Every element record takes at least one byte.
        if (static_cast<std::size_t>(array.length) > Remaining()) {
            Fail("truncated " + where + ": " + std::to_string(array.length) + " elements claimed, " +
                 std::to_string(Remaining()) + " bytes remain");
            return;
        }
        // Counts elements, not records. For a length of 5, the records Int32, run of 3 nulls,
        // Int32 take it to 1, 4 and 5 and leave three slots.
        std::int64_t filled = 0;
        while (filled < array.length && !Failed()) {
            const Slot slot = ReadSlot(Place::Element, depth, "array element");
            if (Failed()) {
                return;
            }
            if (slot.kind != Slot::Kind::Null) {
                ++filled;
                array.elements.push_back(slot);
            } else if (slot.number > array.length - filled) {
                Fail("run of " + std::to_string(slot.number) + " nulls" + At(slot.offset) +
                     " overflows the " + where);
            } else {
                filled += slot.number;
                // Runs of 2 and 3 become one slot with number 5, which keeps the offset of the
                // first. Long stretches of single nulls therefore do not make the vector grow.
                if (!array.elements.empty() && array.elements.back().kind == Slot::Kind::Null) {
                    array.elements.back().number += slot.number;
                } else {
                    array.elements.push_back(slot);
                }
            }
        }
    }

    // One member value or array element: a reference, a null, an Int32 record or an object
    // written in place, possibly after the libraries it needs.
    Slot ReadSlot(Place place, int depth, std::string_view what) {
        Slot slot;
        // Starts as a library so that the loop runs at least once.
        std::uint8_t type = Record::BinaryLibrary;
        while (type == Record::BinaryLibrary && !Failed()) {
            // Set again on each round, so after leading libraries it points at the record of the
            // value itself. A failed Byte yields 0, which is not a library, and ends the loop.
            slot.offset = pos_;
            type = Byte(what);
            if (type == Record::BinaryLibrary) {
                ReadLibrary(slot.offset);
            }
        }
        if (Failed()) {
            return slot;
        }
        // Libraries may still stand before a comparer, but its value must be the single null
        // record. A null run or a reference is refused here too.
        if (place == Place::NullOnly && type != Record::ObjectNull) {
            Fail("the table's " + std::string(what) + At(slot.offset) +
                 " is not null; only the default key comparison is accepted");
            return slot;
        }
        const bool inArray = place == Place::Element;
        switch (type) {
            case Record::ObjectNull:
                // The kind is already Null; the 1 is what ReadElements adds to its count of filled
                // elements.
                slot.number = 1;
                break;
            case Record::MemberReference:
                slot.kind = Slot::Kind::Reference;
                // The id is not looked up here, since the object may be defined further on in the
                // file.
                slot.number = Int32("member reference");
                break;
            case Record::ObjectNullMultiple256:
            case Record::ObjectNullMultiple:
                if (!inArray) {
                    UnexpectedRecord(type, slot.offset);
                    break;
                }
                // The short form has a one-byte count, at most 255; the long form has a signed
                // four-byte count.
                slot.number = type == Record::ObjectNullMultiple256 ? Byte("null run") : Int32("null run");
                // A run of zero would not bring ReadElements forward, and a negative one would
                // take its count back.
                if (!Failed() && slot.number <= 0) {
                    Fail("run of " + std::to_string(slot.number) + " nulls" + At(slot.offset));
                }
                break;
            case Record::MemberPrimitiveTyped: {
                if (!inArray) {
                    UnexpectedRecord(type, slot.offset);
                    break;
                }
                const std::uint8_t primitive = Byte("primitive value");
                // After this failure the number read below is simply 0, and the caller drops the
                // slot because it checks Failed().
                if (!Failed() && primitive != Primitive::Int32) {
                    Fail("value" + At(slot.offset) + " is of type " + PrimitiveName(primitive) +
                         ", expected Int32");
                }
                slot.kind = Slot::Kind::Int32;
                slot.number = Int32("Int32 value");
                break;
            }
            default:
                if (!IsObjectRecord(type)) {
                    UnexpectedRecord(type, slot.offset);
                } else if (depth + 1 > kMaxNesting) {
                    Fail("objects nested too deeply" + At(slot.offset));
                } else {
                    // An object written in place becomes a reference to its own id, so Resolve
                    // treats inline and referenced objects alike.
                    slot.kind = Slot::Kind::Reference;
                    slot.number = ReadObject(type, slot.offset, depth + 1);
                }
                break;
        }
        return slot;
    }

    void ReadClass(Object& object, bool system, int depth) {
        const std::string_view name = String("class name");
        if (Failed()) {
            return;
        }
        const bool isSave = name == kSaveClass;
        if (!isSave && name != kTableClass) {
            // The root gets its own wording, because a wrong class there usually means that the
            // file holds something else altogether.
            Fail(object.id == rootId_ ? "root object is " + Quote(name) + ", expected 'SavableData'"
                                      : "unexpected class " + Quote(name) + At(object.offset));
            return;
        }
        const std::string where = "class " + Quote(name) + At(object.offset);
        // SavableData must be written as a class with a library, and the table as a system class
        // without one. The two flags are equal exactly when a class has the wrong form: both true
        // for SavableData as a system class, both false for a table with a library.
        if (isSave == system) {
            Fail(where + (system ? " is written as a system class" : " is written with a library"));
            return;
        }
        // Both classes have a handful of members; any other count is refused before reading on.
        const std::int32_t count = Int32("member count");
        const auto fewest = static_cast<std::int32_t>(isSave ? 1 : kRequiredTableMembers);
        const auto most = static_cast<std::int32_t>(isSave ? 1 : kTableMemberCount);
        if (!Failed() && (count < fewest || count > most)) {
            Fail(where + " has " + std::to_string(count) + " members, expected " +
                 (fewest == most ? std::to_string(most)
                                 : std::to_string(fewest) + " to " + std::to_string(most)));
        }
        if (Failed()) {
            return;
        }
        // The count is now between 1 and 7, so the cast cannot turn a negative number into a huge
        // size.
        const std::vector<MemberInfo> members = ReadMembers(static_cast<std::size_t>(count));
        if (isSave) {
            // members[0] exists because a count other than 1 was refused for this class.
            ReadSaveDataValues(object, members[0], depth);
        } else {
            ReadTableValues(object, members, depth);
        }
    }

    // Takes three passes because the record stores all names first, then all type bytes, then the
    // extra information of those types that have some. Merging the loops would read the wrong
    // bytes.
    std::vector<MemberInfo> ReadMembers(std::size_t count) {
        std::vector<MemberInfo> members(count);
        for (MemberInfo& member : members) {
            member.name = String("member name");
        }
        for (MemberInfo& member : members) {
            member.type = Byte("member type");
        }
        for (MemberInfo& member : members) {
            // Primitive types add one byte, a system class adds a name, and a class adds a name
            // and a library id. The remaining known types add nothing.
            if (member.type == MemberType::Primitive || member.type == MemberType::PrimitiveArray) {
                member.primitive = Byte("member type information");
            } else if (member.type == MemberType::SystemClass || member.type == MemberType::Class) {
                member.typeName = String("member type name");
                if (member.type == MemberType::Class) {
                    // Read only to move past it; the type name is enough to refuse the member
                    // later.
                    Int32("library id");
                }
            } else if (member.type > MemberType::PrimitiveArray && !Failed()) {
                Fail("unknown type " + Hex(member.type) + " of member " + Quote(member.name));
            }
        }
        return members;
    }

    void ReadSaveDataValues(Object& object, const MemberInfo& member, int depth) {
        object.kind = ObjectKind::SaveData;
        const std::string where = "'SavableData'" + At(object.offset);
        if (!Failed() && (member.name != kDataMember || member.type != MemberType::SystemClass ||
                          member.typeName != kTableClass)) {
            Fail(where + " has member " + Quote(member.name) + " of type " +
                 MemberTypeName(member.type, member.primitive, member.typeName) +
                 ", expected 'Data' of type 'System.Collections.Hashtable'");
        }
        // The library id of the class stands between its member declarations and its values, so it
        // must be read before the slot below.
        const std::int32_t library = Int32("library id");
        // Only libraries read so far count, so one that is defined later in the file does not
        // satisfy this.
        if (!Failed() && !libraries_.contains(library)) {
            Fail(where + " names library id " + std::to_string(library) + ", which is not defined before it");
        }
        object.data = ReadSlot(Place::Member, depth, kDataMember);
    }

    // Works in two steps. The declarations are checked in full first: names, types, duplicates and
    // missing members. Only then are the values read, in the order in which the file declared
    // them, because nothing in the values says which member they belong to.
    void ReadTableValues(Object& object, const std::vector<MemberInfo>& members, int depth) {
        object.kind = ObjectKind::Table;
        if (Failed()) {
            return;
        }
        const std::string where = "the table" + At(object.offset);
        // Maps the place of a member in the file to its known description. ReadClass allows at
        // most kTableMemberCount members, so the index stays inside the array.
        const TableMember* declared[kTableMemberCount] = {};
        // Bit k stands for kTableMembers[k]. If a file declares Version first, k is 1, seen
        // becomes 2 and declared[0] points at the entry for Version.
        unsigned seen = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const MemberInfo& member = members[i];
            std::size_t k = 0;
            while (k < kTableMemberCount && kTableMembers[k].name != member.name) {
                ++k;
            }
            if (k == kTableMemberCount) {
                Fail(where + " has an unexpected member " + Quote(member.name));
                return;
            }
            const TableMember& known = kTableMembers[k];
            if ((seen & (1u << k)) != 0) {
                Fail(where + " declares member " + Quote(member.name) + " twice");
                return;
            }
            // A null comparer may be declared as its interface or as a plain object.
            const bool typeMatches =
                known.required ? member.type == known.type && member.primitive == known.primitive
                               : member.type == MemberType::SystemClass || member.type == MemberType::Object;
            if (!typeMatches) {
                Fail("the table's member " + Quote(member.name) + " has type " +
                     MemberTypeName(member.type, member.primitive, member.typeName) + ", expected " +
                     MemberTypeName(known.type, known.primitive, known.typeName));
                return;
            }
            seen |= 1u << k;
            declared[i] = &known;
        }
        for (std::size_t k = 0; k < kTableMemberCount; ++k) {
            // The comparers are skipped here because they are not required, which is how a table
            // of five members passes.
            if (kTableMembers[k].required && (seen & (1u << k)) == 0) {
                Fail(where + " lacks member " + Quote(kTableMembers[k].name));
                return;
            }
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const TableMember& member = *declared[i];
            if (member.type == MemberType::Primitive) {
                // All three are four bytes wide, LoadFactor included, so one read moves past
                // whichever it is.
                UInt32(member.name);  // LoadFactor, Version, HashSize: the writer's table, nothing to keep
            } else if (!member.required) {
                ReadSlot(Place::NullOnly, depth, member.name);
            } else {
                (member.name == "Keys" ? object.keys : object.values) =
                    ReadSlot(Place::Member, depth, member.name);
            }
        }
    }

    // Resolution: from the root down the one shape a save table has.

    const Object* Find(std::int32_t id) const {
        // The pointer stays valid during Resolve because objects_ is no longer changed by then.
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : &objects_[it->second];
    }

    // The object a member or element refers to; null with the reason when the slot holds no
    // reference, names no object, or names one of the objects that lead to it.
    const Object* Follow(const Slot& slot, const std::string& what,
                         std::initializer_list<std::int32_t> path) {
        if (slot.kind != Slot::Kind::Reference) {
            Fail(what + (slot.kind == Slot::Kind::Null ? " is null" : " is an Int32"));
            return nullptr;
        }
        // path lists the ids walked from the root to this slot. A key element that refers to the
        // table's own id, for example, is reported as a cycle and not as an object of the wrong
        // kind.
        if (std::find(path.begin(), path.end(), slot.number) != path.end()) {
            Fail("reference cycle: " + what + At(slot.offset) + " refers back to object id " +
                 std::to_string(slot.number));
            return nullptr;
        }
        const Object* target = Find(slot.number);
        if (target == nullptr) {
            Fail("dangling reference to object id " + std::to_string(slot.number) + At(slot.offset));
        }
        return target;
    }

    // Checks the shape from the top down and fills entries only at the very end, so a refused file
    // leaves them untouched.
    bool Resolve(std::vector<SaveEntry>& entries) {
        const Object* root = Find(rootId_);
        if (root == nullptr) {
            return Fail("root object id " + std::to_string(rootId_) + " is never defined");
        }
        if (root->kind != ObjectKind::SaveData) {
            return Fail("root object is " + Describe(*root) + ", expected 'SavableData'");
        }
        const Object* table = Follow(root->data, "Data", {root->id});
        if (table == nullptr) {
            return false;
        }
        if (table->kind != ObjectKind::Table) {
            return Fail("Data refers to " + Describe(*table) + ", expected 'System.Collections.Hashtable'");
        }
        const Object* keys = Follow(table->keys, "Keys", {root->id, table->id});
        const Object* values =
            keys == nullptr ? nullptr : Follow(table->values, "Values", {root->id, table->id});
        if (values == nullptr) {
            return false;
        }
        for (const Object* array : {keys, values}) {
            if (array->kind != ObjectKind::Array) {
                return Fail(std::string(array == keys ? "Keys" : "Values") + " refers to " +
                            Describe(*array) + ", expected an object array");
            }
        }
        // Comparing pointers is enough, since an id is defined only once and Find returns the same
        // object for it.
        if (keys == values) {
            return Fail("Keys and Values are the same array (object id " + std::to_string(keys->id) + ")");
        }
        // Compares the declared lengths and not the numbers of slots, because merged nulls make
        // the slots fewer than the elements.
        if (keys->length != values->length) {
            return Fail("the table has " + std::to_string(keys->length) + " keys but " +
                        std::to_string(values->length) + " values");
        }

        // A null element fails at once, so until then element i is slot i.
        std::vector<SaveEntry> read;
        std::vector<std::int32_t> keyIds;
        // Holds views into the file's bytes, not into read, whose strings may move when that
        // vector grows.
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < keys->elements.size(); ++i) {
            const Slot& slot = keys->elements[i];
            const std::string where = "key at index " + std::to_string(i);
            if (slot.kind == Slot::Kind::Int32) {
                return Fail(where + " is an Int32, expected a string");
            }
            const Object* key = Follow(slot, where, {root->id, table->id, keys->id});
            if (key == nullptr) {
                return false;
            }
            if (key->kind != ObjectKind::String) {
                return Fail(where + " refers to " + Describe(*key) + ", expected a string");
            }
            // Compares the text, so two string records with different ids but the same characters
            // are refused, as is one string used for two keys.
            if (!seen.insert(key->text).second) {
                return Fail("duplicate key " + Quote(key->text) + " at index " + std::to_string(i));
            }
            // The 0 only fills the place until the loop over the values sets the real number.
            read.push_back(SaveEntry{std::string(key->text), 0});
            keyIds.push_back(key->id);
        }
        for (std::size_t i = 0; i < values->elements.size(); ++i) {
            const Slot& slot = values->elements[i];
            // read[i] is in range: no key was null, so read has as many entries as the keys'
            // length, which equals the values' length, and the values cannot have more slots than
            // that.
            const std::string where = "value of key " + Quote(read[i].key);
            if (slot.kind == Slot::Kind::Null) {
                return Fail(where + " is null, expected an Int32");
            }
            if (slot.kind == Slot::Kind::Reference) {
                // A reference is refused whatever it leads to. Following it only finds the most
                // exact reason: a cycle, a dangling id or the kind of the object.
                const Object* value = Follow(slot, where, {root->id, table->id, values->id});
                if (value != nullptr) {
                    Fail(where + " refers to " + Describe(*value) + ", expected an Int32");
                }
                return false;
            }
            read[i].value = slot.number;
        }

        // A writer emits only what the table reaches; anything more is not a save file.
        if (objects_.size() != 4 + keyIds.size()) {
            std::set<std::int32_t> reached(keyIds.begin(), keyIds.end());
            reached.insert({root->id, table->id, keys->id, values->id});
            for (const Object& object : objects_) {
                if (!reached.contains(object.id)) {
                    return Fail("object id " + std::to_string(object.id) + At(object.offset) +
                                " is not part of the save table");
                }
            }
        }
        entries = std::move(read);
        return true;
    }

    // Not owned: the caller's buffer must outlive the reader, because object texts and member
    // names point into it.
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    // Also serves as the failure flag; empty means that all went well so far.
    std::string error_;
    std::int32_t rootId_ = 0;
    std::set<std::int32_t> libraries_;
    // In the order the objects were completed, with inner objects ahead of those that hold them.
    std::vector<Object> objects_;
    // Ordered: the ids come from the file, and chosen ids could make a hash map's buckets collide.
    std::map<std::int32_t, std::size_t> index_;
};

}  // namespace

// The reader is gone when this returns, but the result does not depend on it or on bytes, since
// entries own copies of their keys.
SaveReadResult ReadSaveFile(std::span<const std::uint8_t> bytes) { return SaveFileReader(bytes).Read(); }

}  // namespace kestrava
