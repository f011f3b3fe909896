#pragma once
// What the golden field test shares with the files that instantiate its check: the field tables'
// layout, a record's fields by name, and the check itself, defined in golden_fields_check.h. The check
// for all records and all 282 bodies in one file needs about 1.5 GB of compiler memory, so each
// description file's bodies are checked from a file of their own (golden_fields_<family>.cpp) and the
// test file only calls them.
#include <string_view>

namespace goldentest {

struct Layout {
    std::string_view name;
    // "type member, ..." in wire order. Types: u8 bool i16 u16 i32 u32 i64 u64 f64 str, a record's
    // name (inline) and list<T> (u16 count, then the elements); "base VxName" puts a base record's
    // fields first.
    std::string_view fields;
};

// The fields of the record table entry of that name (a test failure and "" without one).
std::string_view RecordWords(std::string_view name);

// Reads the golden bytes of the fields into a T, checks every field and writes it back.
template <class T>
void CheckGolden(std::string_view name, std::string_view fields);

}  // namespace goldentest
