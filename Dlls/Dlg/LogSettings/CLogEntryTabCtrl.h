// The tab control of the device-log entry dialog: it holds the entry's two group pages as modeless
// children of the dialog, shows the page of the selected tab over its display area, and hands both
// pages the entry to edit and the request to save it.
#pragma once
#include <windows.h>

#include "LogSettings/CLogEntryGroup1Dlg.h"
#include "LogSettings/CLogEntryGroup2Dlg.h"
#include "CTabCtrl.h"

class OptionsSetting;

class CLogEntryTabCtrl : public CTabCtrl
{
public:
    static constexpr int kPageCount = 2;
    // SaveEntry's answers when a page refused: the tab the host then selects, plus one.
    static constexpr INT_PTR kFirstPageRefused = 1;
    static constexpr INT_PTR kSecondPageRefused = 2;

    // Both pages as child dialogs of the control's parent window, the first page first.
    BOOL CreatePages();
    // Hides every page in the display area and shows the selected tab's.
    void ShowSelectedPage();
    // The same entry and direction to both pages, the first page first.
    void SetEntry(OptionsSetting* entry, int direction);
    // Both pages save (the second even when the first refused); the entry when both did, else the
    // refused page's answer.
    INT_PTR SaveEntry();

    CLogEntryGroupDlg& Page(int index);

protected:
    afx_msg void OnSelChange(NMHDR* pNotifyStruct, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    CLogEntryGroup1Dlg m_page1;
    CLogEntryGroup2Dlg m_page2;
};
