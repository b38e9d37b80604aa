// The register monitor (kind 17): device addresses the engineer registers by hand, each with its
// live value; the list always ends with one empty row into which a new address is typed. Its
// addresses outlive the window in the project's automatic list file, in CSV exports and in named
// lists of the project's "RegMonitor" folder (RegisterAddressList), and are added in bulk from the
// device browser, the project's scripts and the device list dialog.
#pragma once
#include "CListCtrl.h"

#include "CValueMonitorDlg.h"
#include "Records/Monitor/MonitorTextListRecord.h"

class CRegisterMonitorDlg : public CValueMonitorDlg
{
public:
    CRegisterMonitorDlg(int wordOrder, CWnd* parent);
    ~CRegisterMonitorDlg() override;

    // CMonitorDlg
    BOOL CreateMonitor() override;
    BOOL Start() override;
    void OnCancel() override;

    // attributes
    const CStringArray& Addresses() const { return m_addressList.m_Texts; }
    CListCtrl& SavedLists() { return m_savedLists; }

    // Adds one address as a new row; 1 when added, 0 when refused or declined.
    int AddAddressRow(LPCSTR addressText);
    // Removes every row, value and address (command 5104).
    void ClearRows(bool registerAfter = true);
    // Deletes the selected rows (the Delete key).
    void DeleteSelectedRows();
    // Loads the saved list of that name into the rows (a click on the saved lists).
    BOOL LoadSavedList(int item);
    // Writes the rows to a CSV file.
    BOOL ExportList(LPCSTR path);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    bool HasTrailingRow() const override { return true; }
    LRESULT CommitAddressEdit(int row, const CString& oldText, const CString& newText) override;
    int HexColumnWidth(int) const override { return 100; }
    void OnListLaidOut(int height) override;

    afx_msg void OnClear();
    afx_msg void OnExport();
    afx_msg void OnSaveList();
    afx_msg void OnAddFromBrowser();
    afx_msg void OnAddFromScripts();
    afx_msg void OnAddFromDeviceList();
    afx_msg void OnSavedListClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnSavedListDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg LRESULT OnBrowseAddress(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Parses an address into a node (bit cut for address kind 3); the device manager's answer.
    int ParseAddress(const CString& text, AddressNode& node);
    void ShowParseError(int result);
    // The row other than 'except' that holds the address (same text or same node); -1 when none.
    int FindHolder(const CString& text, const AddressNode& node, int except) const;
    // The value record of a row's node as the library takes it.
    void StoreValueRecord(const AddressNode& node, const CString& text);
    void BuildRows();
    void RemoveTrailingRow();
    void EnableListButtons();
    void RefillAddressList();
    int ReplaceAddress(int row, const CString& newText);
    // Adds the addresses of a bulk add, asking by dialog 11 about addresses already listed; FALSE
    // when the user ended the add.
    BOOL AddChosenAddresses(const CStringArray& addresses);
    // After the device browser answered: whether the project's tag files have tags without addresses,
    // which nothing is added for; only a series whose table says so asks.
    BOOL TagsHaveNoAddresses();
    void FillSavedLists();
    int FindSavedList(LPCSTR name, int except) const;
    // The file of a saved list, FALSE (message 212, name removed) when it is missing or unsafe.
    BOOL ExistingSavedListPath(int item, CString& path);
    void RenameSavedList(int item);

    MonitorTextListRecord m_addressList;
    CListCtrl m_savedLists;
    int32_t m_addressKind = 1;
};
