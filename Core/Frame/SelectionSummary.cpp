#include "Frame/SelectionSummary.h"

#include <cstdlib>

namespace
{
constexpr LONG kDiffering = -1;

CString NumberText(LONG value)
{
    CString text;
    text.Format("%d", static_cast<int>(value));
    return text;
}
} // namespace

void SelectionSummary::Take(const CommonRectAnswer& answer)
{
    m_singleFigure = answer.m_OnlyLine;
    m_twoPoint = answer.m_LineListed;
    const RECT& rect = answer.m_Rect;
    const bool endPoints = m_singleFigure == 1 || m_twoPoint != 0;
    const LONG width = endPoints ? std::labs(rect.left - rect.right) + 1 : rect.right - rect.left;
    const LONG height = endPoints ? std::labs(rect.top - rect.bottom) + 1 : rect.bottom - rect.top;
    m_fields[0] = rect.left != kDiffering ? NumberText(rect.left) : CString();
    m_fields[1] = rect.top != kDiffering ? NumberText(rect.top) : CString();
    m_fields[2] = width >= 1 ? NumberText(width) : CString();
    m_fields[3] = height >= 1 ? NumberText(height) : CString();
}

CString SelectionSummary::FieldText(UINT commandId) const
{
    if (commandId < kFirstField || commandId >= kFirstField + kFieldCount)
        return CString();
    return m_fields[commandId - kFirstField];
}
