#pragma once
// Button layout of a message box.
#include <cstdint>

enum class VxMessageBoxType : std::int32_t {
    OK = 0,
    OK_CANCEL = 1,
};
