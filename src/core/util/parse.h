#pragma once
// VxParse: decimal numbers written in table and data texts, read the same on every device: "." for the
// decimal point, optional "," between integer digits, optional sign and exponent, white space around.
// A text that is not a number throws std::invalid_argument naming the text; the Try forms give none.
#include <optional>
#include <string_view>

class VxParse {
public:
    static double DoubleParse(std::string_view text);
    static float FloatParse(std::string_view text);
    static std::optional<double> TryDoubleParse(std::string_view text);
    static std::optional<float> TryFloatParse(std::string_view text);
};
