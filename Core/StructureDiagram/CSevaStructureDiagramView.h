// The view of the structure diagram window: the callers tree on the left, the current screen in the
// middle and the callees tree on the right, all rebuilt from the document's diagram record whenever
// the document loads a screen; the view paints the connectors between them and the overlay list
// under the current screen, and handles the clicks and the screen commands on the three controls.
// An entry of the diagram is a StructureDiagramEntry (its link part's type code, its display text and the
// screens of a group); every control item carries the address of its entry.
#pragma once
#include <cstdint>

#include "CImageList.h"
#include "CRect.h"
#include "CScrollView.h"
#include "Contracts/Core/StructureDiagramOptions.h"
#include "Records/Screens/ScreenFileRequest.h"

class CCmdUI;
class CListCtrl;
class CStructureDiagramTreeCtrl;
class StructureDiagramEntry;
class StructureDiagramRecord;

class CSevaStructureDiagramView : public CScrollView
{
    DECLARE_DYNCREATE(CSevaStructureDiagramView)
public:
    static constexpr UINT kCallersTreeId = 4101;
    static constexpr UINT kCalleesTreeId = 4102;
    static constexpr UINT kCurrentScreenId = 4103;
    static constexpr UINT_PTR kClickTimer = 1;

    CSevaStructureDiagramView() = default;
    ~CSevaStructureDiagramView() override;

    // attributes
    CStructureDiagramTreeCtrl* GetCallersTree() const { return m_callers; }
    CStructureDiagramTreeCtrl* GetCalleesTree() const { return m_callees; }
    CListCtrl* GetCurrentScreenCtrl() const { return m_current; }
    const CRect& GetCallersRect() const { return m_callersRect; }
    const CRect& GetCalleesRect() const { return m_calleesRect; }
    const CRect& GetCurrentRect() const { return m_currentRect; }
    CPoint GetOverlayIconPosition() const { return m_overlayIcon; }
    CPoint GetOverlayListPosition() const { return m_overlayList; }
    const StructureDiagramOptions& GetOptions() const { return m_options; }
    BOOL IsClickPending() const { return m_clickPending != 0; }

    // overridables
    // The view paints around its controls, never over them.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(HDC hDC) override;

    // The text rule of an entry of kind 0 or 1: its name refreshed from the message manager when it
    // comes from a message, then the number, with the name when showNames is set and it has one.
    // Placeholders, panel system screens and groups keep their texts.
    static void ApplyTextRule(StructureDiagramEntry& entry, BOOL showNames);
    // The text that marks an entry whose popup number a device gives at run time.
    static CString PlaceholderText();
    static BOOL IsPlaceholder(const StructureDiagramEntry& entry);

protected:
    afx_msg LRESULT OnRebuild(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetOption(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCallersClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCalleesClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCallersDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCalleesDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCallersRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCalleesRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCurrentDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCurrentRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnScreenOpen();
    afx_msg void OnScreenProperties();
    afx_msg void OnScreenSetAttribute();
    afx_msg void OnScreenExport(UINT id);
    afx_msg void OnScreenImport(UINT id);
    afx_msg void OnUpdateScreenOpen(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScreenProperties(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScreenSetAttribute(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScreenTransfer(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // controls (CSevaStructureDiagramView.cpp)
    void CreateImageLists();
    void CreateControls();
    void DestroyControls();
    CStructureDiagramTreeCtrl* CreateTree(UINT id, const CRect& rect);
    void RecreateTree(CStructureDiagramTreeCtrl*& tree, UINT id, const CRect& rect);
    void ResetScrollPosition();
    void RebuildEmpty();

    // content (CSevaStructureDiagramViewFill.cpp)
    void FillCallers();
    void AppendCaller(StructureDiagramEntry& entry, int image);
    void FillCallees();
    void AddCallee(StructureDiagramEntry& entry, BOOL anyKind);
    HTREEITEM InsertTopItem(CStructureDiagramTreeCtrl& tree, StructureDiagramEntry& entry, int image);
    void InsertCurrentItem();
    CString CurrentLabel();
    int MeasureOverlayWidth();
    void HidePopupEntries();
    void HidePopupEntries(CStructureDiagramTreeCtrl*& tree, UINT id, const CRect& rect, HTREEITEM& first,
                          int& height);
    void ShowPopupEntries();
    void Relabel();
    int CallersRightEdge() const;

    // layout (CSevaStructureDiagramViewFill.cpp)
    void PlaceCallers();
    void PlaceCurrent();
    void PlaceCallees();
    void PlaceAll();
    void ComputeOverlayPositions();
    void ShowTree(CStructureDiagramTreeCtrl* tree, BOOL show);

    // drawing (CSevaStructureDiagramViewDraw.cpp)
    void DrawOverlayList(CDC& dc);
    void DrawCallerConnectors(CDC& dc);
    void DrawCalleeConnectors(CDC& dc);
    void UpdateScrollRange();

    // mouse and commands (CSevaStructureDiagramViewMouse.cpp)
    void HitTestTree(CStructureDiagramTreeCtrl* tree, UINT* flags = nullptr);
    void OnTreeClick(CStructureDiagramTreeCtrl* tree);
    void OnTreeDoubleClick(CStructureDiagramTreeCtrl* tree);
    void OnTreeRightClick(CStructureDiagramTreeCtrl* tree, LRESULT* pResult);
    void ShowScreenMenu(int32_t kind);
    StructureDiagramEntry* TreeEntry(CStructureDiagramTreeCtrl* tree, HTREEITEM item) const;
    StructureDiagramEntry* CurrentEntry() const;
    StructureDiagramEntry* CommandTarget() const;
    void ForgetClick();

    StructureDiagramOptions m_options;
    int32_t m_clickPending = 0;
    StructureDiagramRecord* m_diagram = nullptr; // the document's, taken at each rebuild
    CStructureDiagramTreeCtrl* m_callers = nullptr;
    CStructureDiagramTreeCtrl* m_callees = nullptr;
    CListCtrl* m_current = nullptr;
    int m_callersWidth = 0;
    int m_callersHeight = 0;
    int m_calleesWidth = 0;
    int m_calleesHeight = 0;
    CImageList m_smallImages;
    CImageList m_largeImages;
    HTREEITEM m_firstCaller = nullptr;
    HTREEITEM m_firstCallee = nullptr;
    CRect m_callersRect;
    CRect m_calleesRect;
    CRect m_currentRect;
    CPoint m_overlayIcon;
    CPoint m_overlayList;
    HTREEITEM m_hitItem = nullptr;
    CStructureDiagramTreeCtrl* m_hitTree = nullptr;
    int m_labelWidth = 0;
    int m_centreOffset = 0;
    int m_overlayWidth = 0;
    // The screen of the last single click, copied when the click was handled, so that a rebuild
    // that frees the entries before the timer fires leaves nothing dangling.
    BOOL m_hasClickedScreen = FALSE;
    ScreenFileRequest m_clickedScreen;
};
