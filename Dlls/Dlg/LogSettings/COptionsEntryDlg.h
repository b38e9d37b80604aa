// The device-log entry dialog (dialog code 132, template 8038): one entry of the entry table, by its
// number (1 to the entry count) with its bit address and the two group pages of CLogEntryTabCtrl. It
// edits a working copy of the entry: every number the spin or the keyboard puts into the number edit
// loads that entry, and OK writes the copy into the entry its number names. With the table's selected
// index -1 the dialog edits the merged template of several entries in element 0, without a number.
// The table's words: SelectedEntryIndex() the entry to edit, TableMode() the group shown first.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"
#include "LogSettings/CLogEntryTabCtrl.h"
#include "Records/Project/OptionsSetting.h"

class COptionsEntryDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 204678;
    static constexpr int kAddressKind = 5;

    explicit COptionsEntryDlg(RecordArraySetting* record, CWnd* pParentWnd = nullptr);
    ~COptionsEntryDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // attributes
    // The entry the dialog shows, as the pages and the address edit leave it until OK.
    const OptionsSetting& WorkingEntry() const { return m_entry; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool Several() const;
    int EntryCount() const;
    // The entry of the number (1 to the count) into the working copy, the address edit and the pages.
    void LoadEntry(int number, int direction);
    void ShowAddress();
    void OnSpin(const NMUPDOWN& step);
    void OnNumberTyped();
    void Browse();
    BOOL CheckAndStoreAddress();

    RecordArraySetting* m_record;
    OptionsSetting m_entry;
    CLogEntryTabCtrl m_tabs;
    CImeControlEdit m_address;
    int32_t m_direction = 0;
    int32_t m_protocolKind = 1;
    bool m_tagMode = false;
    bool m_loading = false;
    int m_loadedNumber = 0;
};
