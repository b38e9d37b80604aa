// The user protocol files dialog (code 83): the catalogue of the ".usr" files of the project's user
// protocol folder, as the protocol manager hands it over in a ProtocolFilesDialogRecord. New, edit,
// delete, copy, import and export mark each protocol's state (2 added, 4 deleted, 8 changed) for the
// manager, which carries the marks out on the files afterwards; pick ends with OK on one protocol, or
// on several in mode 85. Import and export stop at the first file that cannot be read, written,
// copied or deleted; what was done for the files before stays, in the table and on disk.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "Frame/CBaseDlg.h"
#include "Controls/CListGridCtrl.h"

class CommInterfaceSetting;
class ProtocolFilesDialogRecord;
class UserCommSetting;

class CUserProtocolFilesDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196693;
    static constexpr uint32_t kAdded = 2;
    static constexpr uint32_t kDeleted = 4;
    static constexpr uint32_t kChanged = 8;

    explicit CUserProtocolFilesDlg(ProtocolFilesDialogRecord* table, CWnd* pParentWnd = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CommInterfaceSetting* Find(const CString& name) const;
    // Puts the record into the table under its name; one there before is deleted.
    void Put(CommInterfaceSetting* record);
    void Remove(const CString& name);
    CString CaretName() const;
    std::vector<CString> SelectedNames() const;
    CommInterfaceSetting* Current() const;
    UserCommSetting* CurrentCommand() const;

    void FillProtocols();
    void SelectName(const CString& name, int fallback = 0);
    void ShowCommands();
    void ShowElements();
    void UpdateButtons();

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnCopy();
    void OnImport();
    void OnExport();
    void OnPick();
    void OnCommandDoubleClick(int row);
    void OnElementDoubleClick();
    // The changed mark of an edited protocol; a protocol not yet written keeps its added mark.
    static void MarkChanged(CommInterfaceSetting& protocol);
    // One chosen file into the folder; false when the import must stop. The name imported last is set.
    bool ImportFile(const CString& source, const CString& folder, CString& imported);

    ProtocolFilesDialogRecord* m_table;
    CListGridCtrl m_list;
};
