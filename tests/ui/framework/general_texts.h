#pragma once
// The general texts of the game's content folder as the content tests read them: text id to its texts
// in the table's languages, read from the notice language table; a second row of one id is reported.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vx_test {

inline std::map<int, std::vector<std::string>> ReadGeneralTexts() {
    std::map<int, std::vector<std::string>> texts;
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/content/lang/05_LANG_NOTICE_V01.tsv");
    EXPECT_TRUE(in.good()) << "no general text table";
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key, text;
        if (!std::getline(fields, key, '\t')) continue;
        EXPECT_EQ(texts.count(std::stoi(key)), 0u) << "text " << key << " twice";
        std::vector<std::string>& row = texts[std::stoi(key)];
        while (std::getline(fields, text, '\t')) row.push_back(text);
    }
    return texts;
}

}  // namespace vx_test
