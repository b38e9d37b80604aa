#include "ConversionProgress.h"

#include <vector>

#include "Contracts/DialogLoader/CommProgressRecord.h"

namespace
{
BOOL CALLBACK AddWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// A conversion holds the user-interface thread from its start to its end: the messages queued for the
// window and its controls (a click on its Cancel button, its paints) are handled before it is asked,
// while those of every other window wait for the conversion to end.
void HandleQueuedMessages(HWND window)
{
    std::vector<HWND> windows = {window};
    ::EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&windows));
    MSG message;
    for (HWND one : windows)
        while (::IsWindow(one) && ::PeekMessageA(&message, one, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
}

// The window reads its lines as character strings.
LPARAM TextParam(const CString& text)
{
    return reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text));
}
} // namespace

void ConversionProgress::Show(const CString& firstLine, const CString& secondLine) const
{
    if (m_window == nullptr)
        return;
    if (!firstLine.IsEmpty())
        ::SendMessageA(m_window, WM_USER, PROGRESS_SET_FIRST_LINE, TextParam(firstLine));
    ::SendMessageA(m_window, WM_USER, PROGRESS_SET_RESULT_LINE, TextParam(secondLine));
}

void ConversionProgress::ShowFirstLine(const CString& firstLine) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_SET_FIRST_LINE, TextParam(firstLine));
}

void ConversionProgress::Step() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_STEP, 0);
}

bool ConversionProgress::IsCancelled() const
{
    int cancelled = 0;
    if (m_window != nullptr)
        HandleQueuedMessages(m_window);
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_ASK_CANCELLED, reinterpret_cast<LPARAM>(&cancelled));
    return cancelled == 1;
}

void ConversionProgress::Start() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_START, 0);
}

void ConversionProgress::SetStepSize(float stepPercent) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_SET_STEP_SIZE, reinterpret_cast<LPARAM>(&stepPercent));
}

void ConversionProgress::SetPosition(int percent) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_SET_POSITION, percent);
}

void ConversionProgress::Close() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, PROGRESS_CLOSE, 0);
}

void ConversionProgress::StartStep(const CString& name, const CString& startText) const
{
    if (m_window == nullptr)
        return;
    ::SendMessageA(m_window, WM_USER, PROGRESS_SET_FIRST_LINE, TextParam(name));
    ::SendMessageA(m_window, PROGRESS_STEP_TEXT_MESSAGE, PROGRESS_SET_FIRST_LINE, TextParam(startText));
}

void ConversionProgress::EndStep(const CString& resultText) const
{
    if (m_window == nullptr)
        return;
    ::SendMessageA(m_window, WM_USER, PROGRESS_SET_RESULT_LINE, TextParam(resultText));
    Step();
}
