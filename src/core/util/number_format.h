#pragma once
// VxNumberFormat: large amounts shown in groups of 10,000 with unit suffixes ("2만3,456", "2b3,457a"),
// and the reverse reading of letter-unit texts. VxNumberStyle picks the parser's unit table; the
// formatter ignores it. Main thread only (UseKoreanUnits is set by the language manager).
//
// The remainder below the top unit is rounded before it is tested, so 10000.3 shows as "1만", never
// "1만0", and 19999.7 as "2만", never "1만10,000".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"

#define VX_NUMBER_STYLES(X) X(Default, 0) X(SI, 1)
ENGINE_ENUM(VxNumberStyle, int, VX_NUMBER_STYLES)

class VxNumberFormat {
public:
    static const std::string ZeroText;
    // "" then "a".."z", "aa".."az", "ba".."bz", "ca".."cx": position k stands for 10,000^k.
    static const std::vector<std::string> LetterUnits;
    // "" then the seventeen Korean number units, then "A".."Z".
    static const std::vector<std::string> KoreanUnits;
    static const std::vector<std::string> SiUnits;
    // Language index 0 (Korean) uses the Korean units.
    static bool UseKoreanUnits;

    // Decision: a value that is not a number shows as "NaN".
    static std::string ToUnitText(double value, VxNumberStyle style = VxNumberStyle::Default);
    // A plain number, else a number followed by a unit of the style's table, each letter unit
    // counting as a factor of 1,000. Throws std::invalid_argument("Failed currency string").
    static double ParseUnitText(std::string_view text, VxNumberStyle style = VxNumberStyle::Default);
};
