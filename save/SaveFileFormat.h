#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The bytes of save.dat: one `SavableData` object whose `Data` member is a
// System.Collections.Hashtable of string keys and Int32 values, in the .NET binary
// object-graph format (header, library, class records, object arrays, message end).
//
// The writer always emits the same record sequence: header, library 2, SavableData (id 1),
// a reference to the table (id 3), the table's class record and member values, the Keys array
// (id 4) of string records with ids 6, 7, 8, ..., the Values array (id 5) of Int32 records,
// message end. Everything before the Keys array is 362 bytes whatever the table holds; a file
// with the ten default keys is 567 bytes.
//
// The reader accepts that one object graph and nothing else, however a writer arranged it:
// records in any order with references resolved by object id, objects inline or referenced,
// keys referenced from string records elsewhere, the table's members in any order, its null
// Comparer and HashCodeProvider present or left out, any Version, HashSize and LoadFactor.
// It never builds an object the file names: any other class, member, type or record is
// refused with a one-line reason, and every length and count is checked against the bytes
// that remain before anything is allocated for it.
namespace kestrava {

// One entry of the save table, in the table's iteration order.
struct SaveEntry {
    std::string key;  // UTF-8, compared exactly ("HeroLevel", "lorry")
    std::int32_t value;

    bool operator==(const SaveEntry&) const = default;
};

// Result of reading: ok with entries, or not ok with a one-line reason such as
// "truncated string at offset 371" or "root object is 'Foo', expected 'SavableData'".
struct SaveReadResult {
    bool ok = false;
    std::vector<SaveEntry> entries;  // in the file's pair order when ok; empty otherwise
    std::string error;               // empty when ok
};

// The complete file for these entries, in their order. Version is the entry count (the
// modification counter of a table built by inserting each entry once) and HashSize the
// bucket count such a table grows to: the smallest prime >= max(3, count / 0.72); 17 for
// the ten default keys. Keys are expected to be distinct and valid UTF-8, which is all the
// reader accepts; they are written as given.
std::vector<std::uint8_t> WriteSaveFile(std::span<const SaveEntry> entries);

// Parses a whole file. Never throws; refuses anything but the one save table shape.
SaveReadResult ReadSaveFile(std::span<const std::uint8_t> bytes);

// The bucket count WriteSaveFile records for a table of `count` entries (see above).
std::int32_t SaveFileHashSize(std::size_t count);

}  // namespace kestrava
