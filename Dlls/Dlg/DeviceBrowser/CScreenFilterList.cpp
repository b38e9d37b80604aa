#include "DeviceBrowser/CScreenFilterList.h"

#include <cstdlib>

#include "CWnd.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Screens/ScreenListRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// A stored width of 9 or less is no width.
constexpr int kNarrowestWidth = 10;
constexpr int kDrawOwner = 2;

// The kind texts of the screen kinds a project lists: base, popup and library screens and the panel's
// system screens.
struct KindName
{
    uint32_t kind;
    UINT text;
};
const KindName kKindNames[] = {
    {0, TXT_UI_KIND_BASE_SCREEN},
    {1, TXT_UI_KIND_POPUP_SCREEN},
    {2, TXT_UI_KIND_LIBRARY_SCREEN},
    {9, TXT_UI_DIAGRAM_SYSTEM_SCREEN_9},
    {10, TXT_UI_DIAGRAM_SYSTEM_SCREEN_10},
    {11, TXT_UI_DIAGRAM_SYSTEM_SCREEN_11},
    {12, TXT_UI_DIAGRAM_SYSTEM_SCREEN_12},
    {13, TXT_UI_DIAGRAM_SYSTEM_SCREEN_13},
};

const ScreenViewInfo* ScreenAt(const CDWordArray& screens, int index)
{
    return reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(screens.GetAt(index)));
}
} // namespace

bool CScreenFilterList::Attach(CWnd& dialog, int listId)
{
    const HWND control = ::GetDlgItem(dialog.GetSafeHwnd(), listId);
    if (control == nullptr || (m_list.GetSafeHwnd() == nullptr && !m_list.SubclassWindow(control)))
        return false;
    m_list.InsertColumn(0, UiText(TXT_UI_SCREEN_COLUMN_NUMBER), LVCFMT_LEFT, ColumnWidths::kReplacementWidth);
    m_list.InsertColumn(1, UiText(TXT_UI_SCREEN_COLUMN_KIND), LVCFMT_LEFT, ColumnWidths::kReplacementWidth);
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, 2, kNarrowestWidth);
    for (int column = 0; column < 2; ++column)
        m_list.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
    m_list.SetDrawMode(kDrawOwner);
    return true;
}

void CScreenFilterList::Clear()
{
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.DeleteAllItems();
}

CString CScreenFilterList::KindText(uint32_t kind)
{
    for (const KindName& name : kKindNames)
        if (name.kind == kind)
            return UiText(name.text);
    return CString();
}

void CScreenFilterList::Append(int32_t number, uint32_t kind)
{
    CString text;
    text.Format("%d", static_cast<int>(number));
    const int row = m_list.InsertItem(m_list.GetItemCount(), text);
    if (row >= 0)
        m_list.SetItemText(row, 1, KindText(kind));
}

void CScreenFilterList::FillWithAllScreens()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    ScreenListRecord screens;
    SendToProjectManager(WM_PM_LIST_ALL_SCREENS, 0, reinterpret_cast<LPARAM>(&screens));
    for (int i = 0; i < screens.m_Screens.GetSize(); ++i)
    {
        const ScreenViewInfo* screen = ScreenAt(screens.m_Screens, i);
        if (screen != nullptr && screen->m_Listed != 0)
            Append(screen->m_ScreenNumber, screen->m_ScreenKind);
    }
}

bool CScreenFilterList::Contains(int32_t number, uint32_t kind) const
{
    // A kind without a text shows an empty kind column: rows of one number and no text are one screen.
    const CString kindText = KindText(kind);
    for (int row = 0; row < RowCount(); ++row)
        if (std::atoi(m_list.GetItemText(row, 0)) == number &&
            m_list.GetItemText(row, 1).Compare(kindText) == 0)
            return true;
    return false;
}

void CScreenFilterList::AddChosenScreens()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    ScreenListRecord screens;
    // A cancelled choice leaves no chosen screens: nothing is added.
    SendToProjectManager(WM_PM_CHOOSE_SCREENS_TO_OPEN, 0, reinterpret_cast<LPARAM>(&screens));
    for (int i = 0; i < screens.m_ChosenScreens.GetSize(); ++i)
    {
        const ScreenViewInfo* screen = ScreenAt(screens.m_ChosenScreens, i);
        if (screen != nullptr && !Contains(screen->m_ScreenNumber, screen->m_ScreenKind))
            Append(screen->m_ScreenNumber, screen->m_ScreenKind);
    }
}

bool CScreenFilterList::RemoveSelected()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return false;
    m_list.SetFocus();
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return false;
    m_list.DeleteItem(row);
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    m_list.Invalidate();
    return true;
}

int CScreenFilterList::RowCount() const
{
    return m_list.GetSafeHwnd() != nullptr ? m_list.GetItemCount() : 0;
}

CString CScreenFilterList::RowKey(int row) const
{
    return m_list.GetItemText(row, 0) + " " + m_list.GetItemText(row, 1);
}

bool CScreenFilterList::IsListed(const CString& header) const
{
    for (int row = 0; row < RowCount(); ++row)
        if (header.CompareNoCase(RowKey(row)) == 0)
            return true;
    return false;
}

CString CScreenFilterList::ListedText() const
{
    CString text;
    for (int row = 0; row < RowCount(); ++row)
        text += RowKey(row) + ",";
    return text;
}
