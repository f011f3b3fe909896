/*
 * Cuts the cipher key strings out of the template by plain text search, without an XML parser, and
 * hands them to VxCipherKeyTable.
 */
#include "peer_keys.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "wire/transport/cipher_key_table.h"

// The items of the m_cipherKeys list of the template; the values are never printed.
bool VxLoadPeerCipherKeys(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return why = "cannot read '" + path + "'", false;
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const auto start = all.find("name=\"m_cipherKeys\"");
    // A missing list start carries npos into end, so the one check below covers both markers.
    const auto end = start == std::string::npos ? start : all.find("</list>", start);
    if (end == std::string::npos) return why = "no m_cipherKeys list in '" + path + "'", false;
    const std::string list = all.substr(start, end - start);
    std::vector<std::string> keys;
    const std::string open = "<item v=\"";
    for (auto at = list.find(open); at != std::string::npos; at = list.find(open, at)) {
        at += open.size();
        const auto close = list.find('"', at);
        if (close == std::string::npos) break;
        keys.push_back(list.substr(at, close - at));
        // The search resumes at the closing quote, so the values keep their file order, which Load
        // receives.
        at = close;
    }
    return VxCipherKeyTable::Load(keys, &why);
}
