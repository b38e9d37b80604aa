// The screen list pane: the project's base and popup screens as a sheet of thumbnails labelled with
// number and name, popup labels in the popup's title font. It keeps no screen data: every refresh
// asks the project manager again, and every command becomes a request to it or to the core with the
// screen key of the item's PaneItemRecord. The items selected at the last click form one list for
// the whole process, which the screen editing view reads.
#pragma once
#include <windows.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "CDWordArray.h"
#include "CImageList.h"
#include "CListView.h"
#include "CMap.h"
#include "CMenu.h"
#include "CToolTipCtrl.h"
#include "Panes/PaneItemRecord.h"

class CCmdUI;
struct ScreenViewInfo;
class ScreenFileRequest;

// Posted by the pane to itself at the end of every refresh: sorts the items; 1.
constexpr UINT WM_SCREEN_LIST_SORT = 6072;
// Posted by the pane to itself for an item whose screen had no thumbnail when it was first drawn:
// lParam its PaneItemRecord; the item goes, as a refresh leaves out such a screen; 1.
constexpr UINT WM_SCREEN_LIST_DROP_ITEM = WM_APP + 6072;

class CScreenListView : public CListView
{
    DECLARE_DYNCREATE(CScreenListView)
public:
    static constexpr int32_t kBaseScreenItem = 3;
    static constexpr int32_t kPopupScreenItem = 4;
    static constexpr int kMaxLabelLength = 45;

    // construction
    CScreenListView();
    ~CScreenListView() override;

    // The keys of the items selected at the last click, appended to keys; their number.
    static int GetSelectedScreens(CDWordArray& keys);
    // Replaces them: the pane's click, or a screen list that loses its items with the project.
    static void SetSelectedScreens(const CDWordArray& keys);

    // attributes
    int GetHitItem() const { return m_hitItem; }
    SIZE GetThumbnailSize() const { return SIZE{m_thumbnailWidth, m_thumbnailHeight}; }
    const CImageList& GetThumbnails() const { return m_thumbnails; }
    int GetIndexedScreenCount() const { return static_cast<int>(m_itemIndexes.GetCount()); }
    BOOL HasPopupFont(uint32_t screenKey) const;
    const CDWordArray& GetCopyBuffer() const { return m_copyBuffer; }
    const CToolTipCtrl& GetToolTip() const { return m_toolTip; }

    // operations
    BOOL UpdateThumbnailSize();
    // Applies an edited label (number, a space, the name) to the item's screen; nonzero on success.
    LRESULT RenameScreen(LPCSTR text, int item);
    void RelayToolTip(UINT message, UINT flags, CPoint point);

    // overridables
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitialUpdate() override;
    void OnDraw(HDC hDC) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pHeader, LRESULT* pResult);
    afx_msg LRESULT OnPaneRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSort(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCurrentScreen(WPARAM wParam, LPARAM lParam);

    // selection, commands and renaming
    afx_msg void OnClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnOpenScreens();
    afx_msg void OnUpdateOpenScreens(CCmdUI* pCmdUI);
    afx_msg void OnCloseScreens();
    afx_msg void OnUpdateCloseScreens(CCmdUI* pCmdUI);
    afx_msg void OnDuplicateScreens();
    afx_msg void OnDeleteScreens();
    afx_msg void OnUpdateHitItem(CCmdUI* pCmdUI);
    afx_msg void OnTransfer();
    afx_msg void OnUpdateTransfer(CCmdUI* pCmdUI);
    afx_msg void OnScreenProperties();
    afx_msg void OnCopyScreens();
    afx_msg void OnUpdateValidHitItem(CCmdUI* pCmdUI);
    afx_msg void OnPasteScreens();
    afx_msg void OnUpdatePasteScreens(CCmdUI* pCmdUI);
    afx_msg void OnExportScreens(UINT id);
    afx_msg void OnImportScreens(UINT id);
    afx_msg void OnScreenAttribute();
    afx_msg void OnUpdateScreenAttribute(CCmdUI* pCmdUI);
    afx_msg void OnStructureDiagram();
    afx_msg void OnUpdateStructureDiagram(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // refresh
    void RemoveVanishedScreens(const CDWordArray& entries);
    void ShowScreen(const ScreenViewInfo& entry);
    // The thumbnail of an item about to be drawn, asked of the project manager the first time after a
    // refresh: only the items the user sees cost their screens' drawing.
    void FetchDueThumbnail(int item);
    void RememberPopupFont(uint32_t screenKey);
    void DeleteAllItems();
    PaneItemRecord* RecordOf(int item) const;
    void IndexItemsByKey();
    void ReserveImages(const CDWordArray& entries);
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM);

    // drawing
    // The flat-style pop-up menus of a series whose screen list draws its own: FALSE for a message
    // they leave to the window.
    BOOL HandleOwnerDrawnMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void DrawPopupLabel(NMLVCUSTOMDRAW* pDraw, const LOGFONTA& font);

    // selection and commands
    BOOL IsScreenValid(uint32_t screenKey) const;
    BOOL IsScreenOpen(uint32_t screenKey) const;
    BOOL FillScreenRecord(uint32_t screenKey, ScreenFileRequest& record) const;
    BOOL HitItemIsValidScreen() const;
    template <typename Action> void ForEachSelectedItem(Action action) const;
    void BuildContextMenu(HMENU popup, BOOL invalidScreen);
    void RunUpdateHandlers(HMENU popup);
    void ShowInvalidNumberMessage() const;
    void EmptyDocumentSelection();

    // renaming
    BOOL BeginPopupFontEdit(int item);
    void EndPopupFontEdit(NMLVDISPINFOA* pInfo);
    BOOL IsNumberUsedByAnother(int32_t kind, int32_t number) const;

    int m_hitItem = 0;
    CMap<uint32_t, uint32_t, int32_t, int32_t> m_itemIndexes{10};
    CMap<uint32_t, uint32_t, LOGFONTA, const LOGFONTA&> m_popupFonts{10};
    CImageList m_thumbnails;
    CMenu m_contextMenu;
    HMENU m_popupMenu = nullptr;
    CDWordArray m_copyBuffer;
    CToolTipCtrl m_toolTip;
    HACCEL m_accelerators = nullptr;
    int32_t m_thumbnailSetting = 0;
    int m_editedItem = -1;
    HFONT m_savedEditFont = nullptr;
    HFONT m_editFont = nullptr;
    BOOL m_notEditing = TRUE;
    int32_t m_thumbnailWidth = 0;
    int32_t m_thumbnailHeight = 0;
    int32_t m_appliedZoom = 0;
    HWND m_structureDiagramWindow = nullptr;

    // the items of each screen key, made once per refresh
    std::unordered_multimap<uint32_t, int> m_itemsOfKey;
    // the items whose image the last refresh left to their first drawing
    std::unordered_set<const PaneItemRecord*> m_imagesDue;

    static CDWordArray s_selectedScreens;
};
