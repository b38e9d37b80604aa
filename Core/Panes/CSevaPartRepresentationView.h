// The parts palette: a part kind, then one of its design categories or user design libraries, and
// the designs as thumbnails, each dragged onto a screen editing view to place a part of that kind in
// that design. The last kind entry browses the picture libraries instead, whose pictures are dragged
// the same way. The designs and their thumbnails are the representation manager's, filled into the
// pane's request; the pane owns only its choices, the layout and the drag payload.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CComboBox.h"
#include "CFormView.h"
#include "CListCtrl.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Frame/CNumberDragSource.h"
#include "Records/Editor/PartLibrary.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"

class DragObjectRecord;
class ProjectFlagsSetting;

// The pane's requests besides those the main frame relays (6090, 6101, 6107 in the core's contract):
// 6105 wParam a screen key (0 the active screen) whose background the thumbnails take; 6118 lParam the
// workspace's ProjectFlagsSetting, into which the pane writes its two chosen indexes. Each answers 1.
constexpr UINT WM_PARTREP_SET_SCREEN = 6105;
constexpr UINT WM_PARTREP_SAVE_SELECTION = 6118;

class CSevaPartRepresentationView : public CFormView
{
    DECLARE_DYNCREATE(CSevaPartRepresentationView)
public:
    // The item data of the kind list's last entry, the user-part and picture libraries (the series'
    // table gives it).
    static int32_t PictureLibrariesEntry();
    // Item data of a user design library in the library list, from this value up.
    static constexpr DWORD_PTR kFirstUserLibrary = 32000;

    // construction
    CSevaPartRepresentationView();
    ~CSevaPartRepresentationView() override = default;

    // attributes
    CComboBox& KindCombo() { return m_kindCombo; }
    CComboBox& LibraryCombo() { return m_libraryCombo; }
    CListCtrl& ThumbnailList() { return m_thumbnailList; }
    const PartRepresentationRecord& Request() const { return m_request; }
    BOOL ShowsNames() const { return m_showNames; }
    BOOL IsUserLibrary() const { return m_userLibrary; }
    int32_t ChosenKind() const;
    COLORREF ListBackground() const { return m_listBackground; }
    // The payload of the drag of the first selected thumbnail, as the drop receives it; FALSE when
    // nothing would be dragged.
    BOOL MakeDragPayload(DragObjectRecord& payload);

    // operations
    void OnKindChanged();
    void OnLibraryChanged();

    // overridables
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override; // the combos' selection ends
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShowNames(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetScreen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveSelection(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFirstState();
    afx_msg void OnSecondState();
    afx_msg void OnBeginDrag(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void FillKindCombo();
    void FillLibraryCombo(int select);
    void FillPictureLibraryCombo();
    void RefreshThumbnails();
    void ShowThumbnailSet(const RepresentationImageSet& set);
    void BuildPictureList();
    void FollowScreenBackground(uint32_t screenKey);
    uint32_t ActiveScreenKey() const;
    void ShowStateButtons(BOOL show);
    void SetUserLibraryFromSelection();
    const PartLibraryEntry* ChosenPictureLibrary() const;
    BOOL MakePictureDragPayload(DragObjectRecord& payload);

    CComboBox m_kindCombo;
    CComboBox m_libraryCombo;
    CListCtrl m_thumbnailList;
    int m_radio = 0;
    BOOL m_initialized = FALSE;
    PartRepresentationRecord m_request;
    CNumberDragSource m_dragSource;
    BOOL m_pendingLoad = TRUE;
    BOOL m_showNames = FALSE;
    BOOL m_userLibrary = FALSE;
    BOOL m_reload = FALSE;
    uint32_t m_currentScreen = 0;
    COLORREF m_listBackground = 0;
    PartLibrary m_pictureLibraries;
    CStringArray m_picturePaths; // of the chosen picture library's thumbnails, in image order
};
