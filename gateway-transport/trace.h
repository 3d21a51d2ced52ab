#pragma once

#include <string>
#include <vector>

namespace gateway {

// The lines one request collects as it goes; lines are only appended.
class Trace
{
public:
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    const std::vector<std::string> &lines() const { return m_lines; }
    bool empty() const { return m_lines.empty(); }

    // The lines joined by one line feed, none after the last.
    std::string String() const;

private:
    std::vector<std::string> m_lines;
};

} // namespace gateway
