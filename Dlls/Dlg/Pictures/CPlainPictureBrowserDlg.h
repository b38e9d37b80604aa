// The picture library browser of the older builds and the Rask build (dialog code 27, template 147 of
// their resource libraries), without the Seva browser's library list, tool bar and resizing: the
// project's picture groups in a combo box, the pictures of the shown group as 100 x 100 thumbnails
// with check boxes for their marks, and buttons to take, import, export, delete and rename pictures,
// to edit the groups, to start the symbol editor and to copy the project's picture files to a folder.
// The record is the picture manager's PictureChoiceSet, read as:
//   m_PictureNumber the chosen picture, m_KindWord the mode (31 manage, 32 choose, 33 choose a list, 85 choose only),
//   m_Text the chosen name and the export folder, m_FirstText the group shown, m_SecondText the import
//   folder, m_FirstTexts the export names, m_SecondTexts and m_Numbers the selected names and numbers,
//   m_Names every picture by name, m_Libraries the groups, m_NumberH and m_NumberI the two import
//   options, m_NumberJ whether any picture is marked.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "CDWordArray.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "CStringArray.h"
#include "Frame/CBaseDlg.h"
#include "Pictures/PictureImportColours.h"
#include "Records/Values/PictureChoiceSet.h"

class PictureImportRequest;
class PictureImportEntry;

class CPlainPictureBrowserDlg : public CBaseDlg
{
public:
    static constexpr int32_t MODE_MANAGE = 31;
    static constexpr int32_t MODE_CHOOSE = 32;
    // The picture display's picture list: one or more pictures, taken into its slots in list order.
    static constexpr int32_t MODE_CHOOSE_LIST = 33;
    static constexpr int32_t MODE_CHOOSE_ONLY = 85;
    static constexpr uint32_t PICTURE_DELETED = PictureEntryBase::kDeleted;
    static constexpr uint32_t PICTURE_NEW = 1u << 3;
    static constexpr uint32_t PICTURE_REPLACED = 1u << 4;
    static constexpr uint32_t PICTURE_UNMARKED = 1u << 5;
    static constexpr uint32_t PICTURE_OPTION_A = 1u << 6;
    static constexpr uint32_t PICTURE_OPTION_B = 1u << 7;
    static constexpr uint32_t PICTURE_MARKED = 1u << 9;
    static constexpr int32_t KIND_NMF = 12;
    static constexpr int RESULT_CLOSE = 1117;
    static constexpr UINT WM_SYMBOL_EDITOR_COPIED = 6066;

    explicit CPlainPictureBrowserDlg(PictureChoiceSet* record, CWnd* pParentWnd = nullptr);
    ~CPlainPictureBrowserDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The stored file of a picture: its source folder, "\", its name and ".nmf" or ".sbp".
    static CString StoredFileName(const PictureEntryBase& picture);

    int m_RenameDone = 0;
    int m_SymbolEditorRunning = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CPictureLibrary* LibraryAt(INT_PTR index) const;
    CPictureLibrary* ShownGroup() const;
    CPictureEntry* Named(const CString& name) const;
    CPictureEntry* ShownPicture(int row) const;
    void ForEachListedPicture(const std::function<void(CPictureEntry&)>& action);

    // groups and thumbnails (CPlainPictureBrowserDlg.cpp)
    void FillGroups();
    void LoadGroup();
    void RebuildItems();
    void ShowInformation();
    std::vector<int> SelectedRows() const;
    bool IsTicked(int row) const;
    void SetTicksFromPictures();
    void OnItemChanged(const NMLISTVIEW* change);
    void ApplyTick(CPictureEntry& picture, bool ticked);
    void TakeSelection();
    void UpdateControlStates();
    void EnableSymbolEditor();
    void MarkAll(bool marked);
    void Leave(int result);
    int ShowError(int messageNumber, const CString& argument = CString()) const;

    // picture operations (CPlainPictureBrowserDlgPictures.cpp)
    void OnImport();
    bool AddFileToRequest(PictureImportRequest& request, const CString& path);
    void FileImported(PictureImportRequest& request);
    void OnDeleteSelected();
    void OnDeleteUnused();
    void DeletePictures(const std::vector<CPictureEntry*>& pictures);
    void OnExport();
    BOOL OnEndLabelEdit(const NMLVDISPINFOA* info);
    void OnEditGroups();
    void OnCopyPictureFiles();
    void OnSymbolEditor();
    static DWORD WINAPI SymbolEditorThread(LPVOID self);

    PictureChoiceSet* m_record;
    CListCtrl m_list;
    CImageList m_thumbnails;
    CStringArray m_shownNames;
    CDWordArray m_shownNumbers;
    PictureImportColours m_colours{false, 0};
    // The import options as the check boxes have them; the record takes them on Close and a pick only.
    int m_optionA = 0;
    int m_optionB = 0;
    int m_groupsForImport = 0;
    int m_groupsForEditor = 0;
    int m_clicked = 0;
    int m_markedItems = 0;
    bool m_filling = false;
    HANDLE m_editorThread = nullptr;
};
