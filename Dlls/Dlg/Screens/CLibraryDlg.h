// The library screens: in name mode (80) the name of a new library screen, or of an existing one to
// open; in list mode (66) the library screens to take, with import of library files, export and copy
// of a screen with its pictures, deletion through the project manager and renaming in place. Sub-mode
// 85 lists them read-only. The dialog never reads a library file: the project manager imports,
// deletes and renames, and files are copied as they are.
#pragma once
#include <vector>

#include "Frame/CBaseDlg.h"
#include "CEdit.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Screens/ScreenFileRequest.h"

class CLibraryDlg : public CBaseDlg
{
public:
    static constexpr int kNameMode = 80;
    static constexpr int kListMode = 66;
    static constexpr int kReadOnly = 85;
    static constexpr int kLongestName = 40;

    explicit CLibraryDlg(ScreenFileRequest* request, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    enum class Copy
    {
        Export,
        ToPartFolder
    };

    bool IsListMode() const;
    bool IsReadOnly() const;
    void SetUpNameMode();
    void SetUpListMode();
    void FillList();
    void EnableSelectionButtons();
    void OnListClick();
    void OnItemChanged(const NMLISTVIEW& change);
    // The name checks: the hub's rule, then an existing library screen of that name (a question in
    // name mode, a refusal when renaming).
    bool NameAccepted(const CString& name, bool renaming);
    void BeginRename(int row);
    bool CommitRename();
    void CancelRename();
    static void NotifyPartPane();
    bool RenameOpen() const;
    std::vector<int> SelectedRows() const;
    ScreenViewInfo* RequestEntryNamed(const CString& name, int* index = nullptr) const;
    void SaveColumnWidth();

    void OnDelete();
    void OnImport();
    void CopyScreen(Copy target);
    bool ReferenceListHolds(const CString& name) const;
    bool CopyAsking(const CString& source, const CString& target, const CString& fileName);
    CString DestinationFolder(Copy target, const CString& name);
    static std::vector<CString> PicturesOf(const CString& path, const CString& name);

    ScreenFileRequest* m_request;
    CListGridCtrl m_list;
    CEdit m_renameEdit;
    CString m_name;
    ScreenListRecord m_reference; // the library screens the project lists, filled by the project manager
    int m_renameRow = -1;
    int m_renameColumn = 0;
    CString m_textBeforeRename;
    bool m_selecting = false; // the dialog itself changes the selection
};
