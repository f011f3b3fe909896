#pragma once
// General texts by numeric id for the helpers of this folder (the remaining-time and date texts use
// texts 399 to 401). The language manager installs itself as the source when it starts; until then,
// and for an id without a text, the text is empty. Main thread only.
#include <functional>
#include <string>

class VxGeneralText {
public:
    using Source = std::function<std::string(int id)>;

    // An empty source removes the current one.
    static void SetSource(Source source);
    static bool HasSource();
    static std::string Get(int id);
};
