// The lines of a written text table as cells, and back: the tables the tests write hold no quoted
// cells, so a line is its cells between commas.
#pragma once
#include <string>
#include <vector>

namespace CsvTableLines
{
using Lines = std::vector<std::vector<std::string>>;

inline Lines CellsOf(const std::string& text)
{
    Lines lines;
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::vector<std::string> cells(1);
        for (size_t i = start; i < end; ++i)
            if (text[i] == ',')
                cells.emplace_back();
            else
                cells.back().push_back(text[i]);
        lines.push_back(cells);
        start = end + 2;
    }
    return lines;
}

inline std::string TextOf(const Lines& lines)
{
    std::string text;
    for (const auto& cells : lines)
    {
        for (size_t i = 0; i < cells.size(); ++i)
            text += (i == 0 ? "" : ",") + cells[i];
        text += "\r\n";
    }
    return text;
}

// The cells of a line up to its last written one.
inline std::vector<std::string> Written(std::vector<std::string> line)
{
    while (!line.empty() && line.back().empty())
        line.pop_back();
    return line;
}
} // namespace CsvTableLines
