// The dialog library's progress window in a host's place: it answers every poll "not cancelled" and
// keeps the lines it is sent, so that the host can tell which file steps of a whole-project conversion
// (1043) ran and how each ended; with HOST_TRACE set it prints each line.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

class RecordingWindow;

class RecordedProgressWindow
{
public:
    RecordedProgressWindow();
    ~RecordedProgressWindow();
    HWND Handle() const;
    // The file steps of the conversion, in their order, that did not come or did not end with the result
    // line given: "<file>: missing" or "<file>: <its result line>". Without the screen list's step, the
    // conversion writes "Screens.dat" with its screens' loads and shows no line for it.
    std::vector<std::string> StepProblems(const std::string& succeeded, bool screenListStep = true) const;

private:
    struct Line
    {
        WPARAM code;
        std::string text;
    };
    std::vector<Line> m_lines;
    std::unique_ptr<RecordingWindow> m_window;
};
