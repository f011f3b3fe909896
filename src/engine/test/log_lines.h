#pragma once
// engine::test::LogLines: the messages of one level logged while it lives, in order, for a test that
// checks what a person would read.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine::test {

class LogLines {
public:
    explicit LogLines(LogLevel level)
        : m_sink(Log::AddSink([this, level](LogLevel at, std::string_view text) {
              if (at == level) lines.emplace_back(text);
          })) {}
    ~LogLines() { Log::RemoveSink(m_sink); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    int m_sink;
};

}  // namespace engine::test
