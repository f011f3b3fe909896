#pragma once
// The general texts as the game ships them: the notice language table of the content folder, read
// as id to its texts (one per language, in column order).
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vx_test {

inline std::map<int, std::vector<std::string>> ShippedNoticeTexts() {
    std::map<int, std::vector<std::string>> texts;
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/content/lang/05_LANG_NOTICE_V01.tsv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key, text;
        if (!std::getline(fields, key, '\t')) continue;
        std::vector<std::string>& row = texts[std::stoi(key)];
        while (std::getline(fields, text, '\t')) row.push_back(text);
    }
    return texts;
}

}  // namespace vx_test
