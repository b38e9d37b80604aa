/*
 * Collects the progress lines sent to a window and judges them afterwards. The window's handler
 * appends to m_lines in order of arrival; StepProblems then walks that list forward, pairing each
 * expected file step with the next result line.
 */
#include "RecordedProgressWindow.h"

#include <cstdio>
#include <cstdlib>

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "RecordingWindow.h"

namespace
{
// The file steps of a whole-project conversion, as their first lines name them.
const char kScreenListStep[] = "Screens.dat";
// The order matters, since StepProblems only searches forward.
const char* const kFileSteps[] = {"Project.dat", kScreenListStep, "Device.dat", "Picture.dat", "Message.dat"};
} // namespace

RecordedProgressWindow::RecordedProgressWindow()
    : m_window(std::make_unique<RecordingWindow>(
          [this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
          {
              if (message == WM_USER && code == PROGRESS_ASK_CANCELLED && lParam != 0)
                  *reinterpret_cast<int*>(lParam) = 0;
              const bool text =
                  message == WM_USER && (code == PROGRESS_SET_FIRST_LINE || code == PROGRESS_SET_RESULT_LINE);
              // A null text is dropped here, because the string below cannot be built from it.
              if (!text || lParam == 0)
                  return 1;
              m_lines.push_back({code, reinterpret_cast<LPCSTR>(lParam)});
              if (getenv("HOST_TRACE") != nullptr)
                  printf("  progress line %u: %s\n", static_cast<unsigned>(code),
                         m_lines.back().text.c_str());
              return 1;
          }))
{
}

// Defined where RecordingWindow is complete, as deleting it requires. m_window is declared after
// m_lines and so is destroyed first, while the lines its handler writes to still exist.
RecordedProgressWindow::~RecordedProgressWindow() = default;

HWND RecordedProgressWindow::Handle() const
{
    return m_window->Handle();
}

std::vector<std::string> RecordedProgressWindow::StepProblems(const std::string& succeeded,
                                                              bool screenListStep) const
{
    std::vector<std::string> problems;
    size_t at = 0;
    for (const char* step : kFileSteps)
    {
        // Searching for a step that shows no line would run to the list's end and leave nothing
        // for the later steps.
        if (!screenListStep && std::string(step) == kScreenListStep)
            continue;
        while (at < m_lines.size() &&
               !(m_lines[at].code == PROGRESS_SET_FIRST_LINE && m_lines[at].text == step))
            ++at;
        size_t result = at;
        while (result < m_lines.size() && m_lines[result].code != PROGRESS_SET_RESULT_LINE)
            ++result;
        if (result >= m_lines.size())
            problems.push_back(std::string(step) + ": missing");
        else if (m_lines[result].text != succeeded)
            problems.push_back(std::string(step) + ": " + m_lines[result].text);
        // With Project.dat at 0 and its result at 1, the next search starts at 1 and passes over
        // that result.
        at = result;
    }
    return problems;
}
