// The lines a conversion's progress window receives, for the conversion tests of the formats that share
// the 2.00 run: a poll, and a file step between its name and its result.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "RecordingWindow.h"

namespace ConversionProgressLines
{
// One line the progress window received: the message, its code and its text (none for a poll or step).
struct ProgressLine
{
    UINT message;
    WPARAM code;
    std::string text;
    bool operator==(const ProgressLine& other) const
    {
        return message == other.message && code == other.code && text == other.text;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ProgressLine& line)
{
    return out << "{" << line.message << ", " << line.code << ", \"" << line.text << "\"}";
}

inline const ProgressLine kPoll = {WM_USER, PROGRESS_ASK_CANCELLED, ""};
// The lines of a file step that answered 1 (or failed), with the poll after it.
inline std::vector<ProgressLine> FileStep(const char* name, bool succeeded = true)
{
    return {{WM_USER, PROGRESS_SET_FIRST_LINE, name},
            {PROGRESS_STEP_TEXT_MESSAGE, PROGRESS_SET_FIRST_LINE, "text 120"},
            {WM_USER, PROGRESS_SET_RESULT_LINE, succeeded ? "text 125" : "text 118"},
            {WM_USER, PROGRESS_STEP, ""},
            kPoll};
}

inline std::vector<ProgressLine> Joined(std::initializer_list<std::vector<ProgressLine>> parts)
{
    std::vector<ProgressLine> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The script of a progress window double: every line it receives kept, and the poll of the number
// cancelAt (counting from 1 in polls; 0 for none) answered with a cancel.
inline RecordingWindow::Script RecordingLines(std::vector<ProgressLine>& lines, int& polls, const int& cancelAt)
{
    return [&lines, &polls, &cancelAt](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
    {
        const bool poll = message == WM_USER && code == PROGRESS_ASK_CANCELLED;
        const bool step = message == WM_USER && code == PROGRESS_STEP;
        lines.push_back({message, code, poll || step ? "" : reinterpret_cast<LPCSTR>(lParam)});
        if (poll && ++polls == cancelAt)
            *reinterpret_cast<int*>(lParam) = 1;
        return 1;
    };
}
} // namespace ConversionProgressLines
