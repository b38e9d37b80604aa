/*
 * Decides which usage groups and address entries pass the chosen filter, by the stored index
 * (EntryPasses, GroupPasses) or by the text the box shows (EntryVisible, GroupHeaderPasses).
 * Attach has to run first, since it stores the dialog handle and sets up the screen list the tests
 * work with. TakeSelection carries the box's selection into the index and rebuilds the screen list
 * to match. The entry tests go through the group headers with AnyHeader and stop at the first that
 * passes.
 */
#include "DeviceBrowser/CUsageScreenFilter.h"

#include "CWnd.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Devices/BrowserAddressEntry.h"

namespace
{
constexpr int IDC_FILTER_BOX = 5127;
constexpr int IDC_FILTER_SCREENS = 1155;
constexpr int kFirstFilterText = 400;

// The header of each usage group: the first usage text of the group, where the bounds are sound.
template <typename Test> bool AnyHeader(const BrowserAddressEntry& entry, Test test)
{
    const int bounds = entry.m_SectionStarts.GetSize();
    for (int g = 0; g + 1 < bounds; ++g)
    {
        const int line = static_cast<int>(entry.m_SectionStarts[g]);
        if (line >= 0 && line < entry.m_ReferenceTexts.GetSize() && test(entry.m_ReferenceTexts[line]))
            return true;
    }
    return false;
}
} // namespace

void CUsageScreenFilter::Attach(CWnd& dialog, int index)
{
    m_dialog = dialog.GetSafeHwnd();
    SetIndex(index);
    const HWND box = ::GetDlgItem(m_dialog, IDC_FILTER_BOX);
    ::SendMessageA(box, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < kFilterCount; ++i)
        ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(FilterText(i))));
    ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(m_index), 0);
    m_screens.Attach(dialog, IDC_FILTER_SCREENS);
}

void CUsageScreenFilter::TakeSelection()
{
    // With nothing selected CB_GETCURSEL answers -1, which SetIndex turns into 0, so every use is
    // shown.
    SetIndex(static_cast<int>(::SendDlgItemMessageA(m_dialog, IDC_FILTER_BOX, CB_GETCURSEL, 0, 0)));
    m_screens.Clear();
    if (m_index == kAllScreens)
        m_screens.FillWithAllScreens();
}

CString CUsageScreenFilter::FilterText(int index)
{
    return index >= 0 && index < kFilterCount ? UiText(kFirstFilterText + index) : CString();
}

bool CUsageScreenFilter::GroupPasses(const CString& header) const
{
    if (m_index == kAllScreens || m_index == kChosenScreens)
        return m_screens.IsListed(header);
    return header.CompareNoCase(FilterText()) == 0;
}

bool CUsageScreenFilter::EntryPasses(const BrowserAddressEntry& entry) const
{
    if (m_index == kAll)
        return true;
    if (m_index == kAllScreens || m_index == kChosenScreens)
        return AnyHeader(entry, [this](const CString& header) { return m_screens.IsListed(header); });
    const CString text = FilterText();
    return AnyHeader(entry, [&text](const CString& header) { return header.Compare(text) == 0; });
}

CString CUsageScreenFilter::DisplayedText() const
{
    char text[256] = {};
    ::GetDlgItemTextA(m_dialog, IDC_FILTER_BOX, text, sizeof(text));
    return text;
}

bool CUsageScreenFilter::GroupHeaderPasses(const CString& header) const
{
    // Read from the control at each call, so a new selection counts here before TakeSelection has
    // made it the index.
    const CString shown = DisplayedText();
    if ((shown.CompareNoCase(FilterText(kAllScreens)) == 0 ||
         shown.CompareNoCase(FilterText(kChosenScreens)) == 0) &&
        m_screens.IsListed(header))
        return true;
    return header.CompareNoCase(shown) == 0 || shown.CompareNoCase(FilterText(kAll)) == 0;
}

bool CUsageScreenFilter::EntryVisible(const BrowserAddressEntry& entry) const
{
    if (AnyHeader(entry, [this](const CString& header) { return GroupHeaderPasses(header); }))
        return true;
    // An entry without usage groups has no header to test, so only the show-all text lets it
    // through.
    return DisplayedText().CompareNoCase(FilterText(kAll)) == 0;
}
