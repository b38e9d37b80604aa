/*
 * Drives a progress window by sending it WM_USER with a command code in wParam and the argument in
 * lParam. Without a window every method does nothing, so a conversion can make the same calls
 * either way. SendMessageA returns only after the message is handled, which is why addresses of
 * locals and string buffers can be passed.
 */
#include "ConversionProgress.h"

#include "Contracts/DialogLoader/CommProgressRecord.h"

namespace
{
constexpr WPARAM kFirstLine = PROGRESS_SET_FIRST_LINE;
constexpr WPARAM kSecondLine = PROGRESS_SET_RESULT_LINE;
constexpr WPARAM kAskCancelled = PROGRESS_ASK_CANCELLED;
constexpr WPARAM kStart = PROGRESS_START;
constexpr WPARAM kPosition = PROGRESS_SET_POSITION;
constexpr WPARAM kClose = PROGRESS_CLOSE;
constexpr WPARAM kStepSize = PROGRESS_SET_STEP_SIZE;
constexpr WPARAM kStep = PROGRESS_STEP;

// The window reads its lines as character strings.
LPARAM TextParam(const CString& text)
{
    return reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text));
}
} // namespace

// An empty first line leaves the one on display, while an empty second line is still sent.
void ConversionProgress::Show(const CString& firstLine, const CString& secondLine) const
{
    if (m_window == nullptr)
        return;
    if (!firstLine.IsEmpty())
        ::SendMessageA(m_window, WM_USER, kFirstLine, TextParam(firstLine));
    ::SendMessageA(m_window, WM_USER, kSecondLine, TextParam(secondLine));
}

void ConversionProgress::ShowFirstLine(const CString& firstLine) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kFirstLine, TextParam(firstLine));
}

void ConversionProgress::Step() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kStep, 0);
}

bool ConversionProgress::IsCancelled() const
{
    // Stays 0 without a window, so such a conversion never counts as cancelled.
    int cancelled = 0;
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kAskCancelled, reinterpret_cast<LPARAM>(&cancelled));
    return cancelled == 1;
}

void ConversionProgress::Start() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kStart, 0);
}

void ConversionProgress::SetStepSize(float stepPercent) const
{
    // Passed by address, since converting the float to an LPARAM would drop its fraction.
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kStepSize, reinterpret_cast<LPARAM>(&stepPercent));
}

void ConversionProgress::SetPosition(int percent) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kPosition, percent);
}

void ConversionProgress::Close() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kClose, 0);
}
