/*
 * Fills a grid with the screens of a record and finds the entries behind its selected rows.
 * SetUpColumns has to run before Fill, which writes into the three columns it creates. The rows
 * keep no pointer to their entry, so SelectedEntries reads the number and the kind text back from
 * the cells and searches the record again. The methods hold no state of their own: what they need
 * comes from the grid, the record and the hub's texts.
 */
#include "Screens/ScreenListRows.h"

#include <cstdlib>

#include "CComboBox.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Controls/CListGridCtrl.h"
#include "Frame/DialogTexts.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kColumnCount = 3;
constexpr int kMinimumWidth = 10;
constexpr int kNameColumn = 1;
constexpr uint32_t kPopupKind = 1;
// Number, name, kind: the number sorts as an integer, the texts without regard to case.
constexpr BYTE kColumnTypes[kColumnCount + 1] = {'2', '1', '1', 0};
constexpr int kOwnerDrawn = 2;

// A provisional entry is left out under both offers; m_Listed decides only under ListedOnly.
bool IsOffered(const ScreenViewInfo& entry, ScreenListRows::Offer offer)
{
    if (entry.m_Provisional != 0)
        return false;
    return offer == ScreenListRows::Offer::NotProvisional || entry.m_Listed != 0;
}
} // namespace

ScreenViewInfo* ScreenListRows::EntryAt(const CDWordArray& entries, int index)
{
    // The array holds the entries' addresses as DWORDs, which presumes 32-bit pointers. The entry
    // stays the record's; nothing is copied.
    return reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(entries.GetAt(index)));
}

CString ScreenListRows::KindText(uint32_t kind)
{
    CString text;
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, kind, reinterpret_cast<LPARAM>(&text));
    return text;
}

void ScreenListRows::SetUpColumns(CListGridCtrl& list, LPCSTR widthKey, const int headings[3])
{
    const std::vector<int> widths = ColumnWidths::Load(widthKey, kColumnCount, kMinimumWidth);
    for (int column = 0; column < kColumnCount; ++column)
        list.InsertColumn(column, UiText(headings[column]), LVCFMT_LEFT, widths[column]);
    list.SetOptionByte(1);
    list.SetColumnTypes(kColumnTypes, kColumnCount);
    list.SetDrawMode(kOwnerDrawn);
}

void ScreenListRows::SaveColumnWidths(CListGridCtrl& list, LPCSTR widthKey)
{
    std::vector<int> widths;
    for (int column = 0; column < kColumnCount; ++column)
        widths.push_back(list.GetColumnWidth(column));
    ColumnWidths::Save(widthKey, widths);
}

void ScreenListRows::FillKinds(CComboBox& kinds, std::initializer_list<CString> leading)
{
    for (const CString& text : leading)
        kinds.AddString(text);
    kinds.AddString(UiText(TXT_UI_KIND_BASE_SCREEN));
    kinds.AddString(UiText(TXT_UI_KIND_POPUP_SCREEN));
}

void ScreenListRows::Fill(CListGridCtrl& list, ScreenListRecord& record, const CString& kindFilter, Offer offer)
{
    list.DeleteAllItems();
    list.ModifyStyle(LVS_NOLABELWRAP | LVS_AUTOARRANGE, LVS_REPORT);
    list.SetImageList(nullptr, LVSIL_NORMAL);
    for (int i = 0; i < record.m_Screens.GetSize(); ++i)
    {
        const ScreenViewInfo* entry = EntryAt(record.m_Screens, i);
        if (entry == nullptr || !IsOffered(*entry, offer))
            continue;
        const CString kind = KindText(entry->m_ScreenKind);
        // The comparison is by text, so a filter has to be exactly what the hub returns for the
        // kind.
        if (!kindFilter.IsEmpty() && kind != kindFilter)
            continue;
        CString number;
        number.Format("%d", entry->m_ScreenNumber);
        // The index returned by the insertion is used from here on, since a sorting list may place
        // the row elsewhere than at the end.
        const int row = list.InsertItem(list.GetItemCount(), number);
        list.SetItemText(row, kNameColumn, entry->m_Title);
        list.SetItemText(row, 2, kind);
        if (entry->m_ScreenKind == kPopupKind)
            UseScreenFont(list, *entry, row);
    }
}

// The popup's face and character set at the grid's cell size; height, weight and style stay 0.
void ScreenListRows::UseScreenFont(CListGridCtrl& list, const ScreenViewInfo& entry, int row)
{
    // Zeroed first, so a request that fills nothing in leaves an empty face name and zeros instead
    // of stack contents.
    LOGFONTA summary = {};
    SendToProjectManager(WM_PM_GET_SCREEN_TITLE_FONT, entry.m_ScreenKey, reinterpret_cast<LPARAM>(&summary));
    LOGFONTA font = {};
    lstrcpynA(font.lfFaceName, summary.lfFaceName, LF_FACESIZE);
    font.lfCharSet = summary.lfCharSet;
    font.lfOutPrecision = summary.lfOutPrecision;
    font.lfClipPrecision = summary.lfClipPrecision;
    font.lfQuality = summary.lfQuality;
    font.lfPitchAndFamily = summary.lfPitchAndFamily;
    list.SetCellFont(font, kNameColumn, row);
}

std::vector<ScreenViewInfo*> ScreenListRows::SelectedEntries(CListGridCtrl& list, ScreenListRecord& record,
                                                             bool zeroSkipped)
{
    std::vector<ScreenViewInfo*> chosen;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row != -1; row = list.GetNextItem(row, LVNI_SELECTED))
    {
        const int32_t number = std::atoi(list.GetItemText(row, 0));
        // atoi also gives 0 for a cell without a leading number, so zeroSkipped drops such rows as
        // well.
        if (zeroSkipped && number == 0)
            continue;
        CString kindText = list.GetItemText(row, 2);
        int32_t kind = -1;
        // The hub turns the shown text back into the kind value; an answer of 0 means no match,
        // and the row is passed over.
        if (SendToSlot(SLOT_HUB, WM_HUB_MATCH_COMMON_TEXT, reinterpret_cast<WPARAM>(&kindText),
                       reinterpret_cast<LPARAM>(&kind)) == 0)
            continue;
        for (int i = 0; i < record.m_Screens.GetSize(); ++i)
        {
            ScreenViewInfo* entry = EntryAt(record.m_Screens, i);
            // Number and kind have to agree together, so a base screen 5 and a popup screen 5 are
            // kept apart.
            if (entry != nullptr && entry->m_ScreenNumber == number && entry->m_ScreenKind == static_cast<uint32_t>(kind))
            {
                chosen.push_back(entry);
                // The first match ends the search, so one row yields at most one entry even if the
                // record repeats a number and kind.
                break;
            }
        }
    }
    return chosen;
}

bool ScreenListRows::SelectNumber(CListGridCtrl& list, int32_t number)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (std::atoi(list.GetItemText(row, 0)) == number)
        {
            // Only this row's state is set; a caller that wants it as the sole selection in a
            // multiple-selection list must clear the others itself.
            list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            list.EnsureVisible(row, FALSE);
            return true;
        }
    return false;
}

int ScreenListRows::SelectedCount(CListGridCtrl& list)
{
    return static_cast<int>(::SendMessageA(list.GetSafeHwnd(), LVM_GETSELECTEDCOUNT, 0, 0));
}
