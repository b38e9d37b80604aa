#include "ConversionProgress.h"

namespace
{
constexpr WPARAM kFirstLine = 1025;
constexpr WPARAM kSecondLine = 1026;
constexpr WPARAM kAskCancelled = 1027;
constexpr WPARAM kStart = 1030;
constexpr WPARAM kPosition = 1031;
constexpr WPARAM kClose = 1036;
constexpr WPARAM kStepSize = 1037;
constexpr WPARAM kStep = 1038;
} // namespace

void ConversionProgress::Show(const CString& firstLine, const CString& secondLine) const
{
    if (m_window == nullptr)
        return;
    if (!firstLine.IsEmpty())
        ::SendMessageA(m_window, WM_USER, kFirstLine, reinterpret_cast<LPARAM>(&firstLine));
    ::SendMessageA(m_window, WM_USER, kSecondLine, reinterpret_cast<LPARAM>(&secondLine));
}

void ConversionProgress::ShowFirstLine(const CString& firstLine) const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kFirstLine, reinterpret_cast<LPARAM>(&firstLine));
}

void ConversionProgress::Step() const
{
    if (m_window != nullptr)
        ::SendMessageA(m_window, WM_USER, kStep, 0);
}

bool ConversionProgress::IsCancelled() const
{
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
