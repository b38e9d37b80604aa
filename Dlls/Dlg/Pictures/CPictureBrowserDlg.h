// The picture library browser (dialog code 27), opened by the picture manager on its PictureChoiceSet:
// the project's libraries on the left, the pictures of the current library on the right as 100 x 100
// thumbnails or as a detail list, the selected picture's texts below. From it the engineer selects
// pictures, imports, deletes, renames and exports them, marks them for the memory card and copies the
// marked ones to a card folder, makes, renames and deletes libraries and runs the symbol editor. Every
// change is made in the record at once and told to the picture manager.
//
// The record's fields as the browser reads them: m_PictureNumber the selected number, m_KindWord the
// caller kind, m_Text the selected name, m_LastWord the deletion lock, m_FirstText the library name,
// m_SecondText the folder, m_FirstTexts the export names, m_SecondTexts and m_Numbers the selected names
// and numbers, m_Names every picture by name, m_Libraries the libraries, m_NumberH and m_NumberI the
// import options, m_NumberJ the stored-on-card flag.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "CDWordArray.h"
#include "CImageList.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "CustomControls/CLibraryListBox.h"
#include "Pictures/CPictureListCtrl.h"
#include "Frame/CResizableDlg.h"
#include "CustomControls/CSplitterBar.h"
#include "CStringArray.h"
#include "CToolBar.h"
#include "Records/Values/PictureChoiceSet.h"

class PictureImportRequest;
class PictureImportEntry;

class CPictureBrowserDlg : public CResizableDlg, public LibraryListOwner, public PictureListOwner
{
public:
    // Caller kinds: the kind words of the picture manager's choice.
    static constexpr int CALLER_MANAGE = PIC_CHOOSE_EDITOR_KIND;
    static constexpr int CALLER_ONE_PICTURE = PICTURE_CHOICE_FIGURE;
    static constexpr int CALLER_PICTURE_LIST = PIC_CHOOSE_PICTURE_LIST;
    static constexpr int CALLER_PRINT = PIC_CHOOSE_SEVERAL;
    // Picture flags.
    static constexpr uint32_t PICTURE_DELETED = PictureEntryBase::kDeleted;
    static constexpr uint32_t PICTURE_NEW = 1u << 3;
    static constexpr uint32_t PICTURE_REPLACED = 1u << 4;
    static constexpr uint32_t PICTURE_COMPRESSED = 1u << 5;
    static constexpr uint32_t PICTURE_OPTION_A = 1u << 6;
    static constexpr uint32_t PICTURE_OPTION_B = 1u << 7;
    static constexpr uint32_t PICTURE_ON_CARD = 1u << 9;
    // Library flags.
    static constexpr int32_t LIBRARY_DELETED = CPictureLibrary::kDeleted;
    static constexpr int32_t LIBRARY_CHANGED = CPictureLibrary::kChanged;
    static constexpr int32_t FILE_TYPE_NMF = 12;
    // The result of Close.
    static constexpr int RESULT_CLOSE = 1117;
    // Posted to the top-level dialogs when the symbol editor announces a copy.
    static constexpr UINT WM_SYMBOL_EDITOR_COPIED = 6066;

    explicit CPictureBrowserDlg(PictureChoiceSet* record, CWnd* pParentWnd = nullptr);
    ~CPictureBrowserDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // the text of a size ("%ld KB" from 1024 bytes, else "%ld B") and of the dimensions
    static CString SizeText(int32_t bytes);
    static CString DimensionsText(int32_t width, int32_t height);
    // 1 BMP, 2 WMF, 3 DXF, 4 JPG, 5 JPEG, 6 ICO, 7 EMF, 12 NMF by the extension (any case); 0 else
    static int32_t FileTypeOf(const CString& extension);
    // The name of a library picture's file: folder, "\", name and the type's extension.
    static CString PictureFileName(const PictureEntryBase& picture, bool forCard);
    // Where a picture of that size lands in its 100 x 100 thumbnail; reduced when it was scaled down.
    static RECT ThumbnailPlacement(int width, int height, bool& reduced);
    // A new 100 x 100 thumbnail of the bitmap (null for none), made compatible with the display.
    static HBITMAP MakeThumbnail(HBITMAP source);
    // The number of the next new library from the lines of the library list (see NewLibrary).
    static int NextLibraryNumber(const CStringArray& lines, const CString& baseName, int nextNumber);

    // LibraryListOwner
    void ForgetDuplicateNameShown() override { m_duplicateShown = false; }
    void OnLibraryEditAccepted(int lastEditIndex) override;
    // PictureListOwner
    void CopyRowValues(CDWordArray& values) const override;
    void CopyRowTexts(CStringArray& texts) const override;
    void OnRowsSorted() override;

    // the shown pictures, in row order
    CStringArray m_ShownNames;
    CDWordArray m_ShownNumbers;
    int m_ViewMode = 0; // 0 thumbnails, 1 details
    int32_t m_ImportOptionA = 0;
    int32_t m_ImportOptionB = 1;
    int m_NextLibraryNumber = 0;
    int m_RenamedThisRun = 0;
    int m_SymbolEditorRunning = 0;

protected:
    CPictureLibrary* LibraryAt(INT_PTR index) const
    {
        return static_cast<CPictureLibrary*>(m_record->m_Libraries.GetAt(index));
    }
    static CPictureEntry* PictureAt(const CPictureLibrary& library, INT_PTR index)
    {
        return static_cast<CPictureEntry*>(library.m_Pictures.GetAt(index));
    }

    // lists (CPictureBrowserDlgLists.cpp)
    void FillLibraryList();
    void OnLibrarySelectionChange();
    void RefreshPictureList();
    void ReorderCurrentLibrary();
    void InsertRow(int row, const CPictureEntry& picture);
    void RebuildThumbnails();
    bool AddThumbnail(const PictureEntryBase& picture);
    void ShowSelectionInformation();
    void SetCheckBoxesFromPictures();
    void OnPictureItemChanged(const NMLISTVIEW* change);
    void ApplyCheckChange(CPictureEntry& picture, int checked, int row);
    void SwitchView(int mode);
    int CollectSelection();
    CPictureLibrary* CurrentLibrary() const;
    CPictureEntry* ShownPicture(int row) const;
    CString CurrentLibraryLine() const;
    int CurrentLibraryIndex() const;
    std::vector<int> SelectedRows() const;
    bool HasUnusedPicture() const;
    bool IsChecked(int row) const;

    // pictures (CPictureBrowserDlgPictures.cpp)
    void OnImport();
    // The picture goes into the named library (the current line's when none is named).
    bool AddFileToRequest(PictureImportRequest& request, const CString& path, const CString* library = nullptr);
    void MergeIntoRecord(PictureImportEntry& item);
    void MergeIntoView(const PictureImportEntry& item);
    void MergeImported(PictureImportRequest& request, LRESULT answer);
    void OnDeletePictures();
    void OnDeleteUnused();
    void RemoveDeletedRows(const CStringArray& names, const CStringArray& files);
    BOOL OnEndLabelEdit(const NMLVDISPINFOA* info);
    int CheckPictureName(const CString& name) const;
    void OnExport();

    // libraries, the card and the symbol editor (CPictureBrowserDlgLibraries.cpp)
    void OnNewLibrary();
    void OnRenameLibrary();
    int CommitLibraryRename();
    void PutRenamedLineBack();
    void OnDeleteLibraries();
    void CleanUpLibraries();
    // Every picture of every library the list shows, in list order.
    void ForEachListedPicture(const std::function<void(CPictureEntry&)>& action);
    void OnMarkAllForCard();
    void OnClearCardMarks();
    void OnCopyToCard();
    void OnSymbolEditor();
    void RunSymbolEditor();
    static DWORD WINAPI SymbolEditorThread(LPVOID self);
    afx_msg LRESULT OnSymbolEditorCopied(WPARAM wParam, LPARAM lParam);
    void CommitPendingRename();

    // the window (CPictureBrowserDlg.cpp)
    bool CreateToolBar();
    void MakeRoomForToolBar();
    void CreateSplitter();
    void InsertDetailColumns();
    void UpdateToolBarStates();
    void UpdateControlStates();
    void EnableToolBarButton(UINT command, BOOL enable);
    void OnSelect();
    void OnClose();
    void OnPictureDoubleClick();
    void ComputeStoredOnCardFlag();
    void OnCardMenuDropDown(const NMTOOLBARA* dropDown);
    BOOL OnToolTipText(NMHDR* header, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    int ShowStop(int messageNumber, const CString& argument = CString()) const;
    // The confirmation dialog (code 11): IDYES, IDNO, IDCANCEL or yes to all.
    static int AskConfirmation(const CString& message, const CString& title, bool single);
    DECLARE_MESSAGE_MAP()

    PictureChoiceSet* m_record;
    CLibraryListBox m_libraries;
    CPictureListCtrl m_pictures;
    CSplitterBar m_splitter;
    CToolBar m_toolBar;
    CImageList m_thumbnails;
    CImageList m_smallIcons;
    HICON m_pictureIcon = nullptr;
    HICON m_jpegIcon = nullptr;
    HICON m_typeIcon = nullptr;
    int m_librariesPresentForImport = 1;
    int m_librariesPresentForEditor = 1;
    int m_userClick = 0;
    int m_renamePending = 0;
    bool m_duplicateShown = false;
    int m_renameIndex = -1;
    CString m_nameBeforeRename;
    CString m_dimensionsText;
    CString m_sizeText;
    CString m_typeText;
    CString m_nameText;
    HANDLE m_symbolEditorThread = nullptr;
};
