// The device browser's screen filter: a box of ten filters (UI texts 400 to 409) over the usage list.
// Index 0 shows every use; 1 and 2 only the uses on the screens of the screen list (1 every screen of
// the project, 2 the screens the user adds); 3 to 9 the usage groups whose header is the filter's text.
// The address replacement asks the same with the box's displayed text in place of the index.
#pragma once
#include <windows.h>

#include "DeviceBrowser/CScreenFilterList.h"
#include "CString.h"

class BrowserAddressEntry;
class CWnd;

class CUsageScreenFilter
{
public:
    static constexpr int kFilterCount = 10;
    static constexpr int kAll = 0;
    static constexpr int kAllScreens = 1;
    static constexpr int kChosenScreens = 2;

    // Fills the box, selects the index (outside the box: 0) and sets up the screen list.
    void Attach(CWnd& dialog, int index);
    // The box's selection becomes the index; the screen list is emptied, and filled for index 1.
    void TakeSelection();
    void SetIndex(int index) { m_index = index >= 0 && index < kFilterCount ? index : kAll; }
    int Index() const { return m_index; }
    CScreenFilterList& Screens() { return m_screens; }
    const CScreenFilterList& Screens() const { return m_screens; }

    // The text of the index; an index outside the box gives none.
    static CString FilterText(int index);
    CString FilterText() const { return FilterText(m_index); }
    bool EntryPasses(const BrowserAddressEntry& entry) const;
    bool GroupPasses(const CString& header) const;
    // With the box's displayed text.
    bool EntryVisible(const BrowserAddressEntry& entry) const;
    bool GroupHeaderPasses(const CString& header) const;
    // Index 2 with no screens listed lets nothing through.
    bool ShowsNothing() const { return m_index == kChosenScreens && m_screens.RowCount() == 0; }

private:
    CString DisplayedText() const;

    HWND m_dialog = nullptr;
    int m_index = kAll;
    CScreenFilterList m_screens;
};
