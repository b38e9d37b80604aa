// The graphical editing view of one Seva screen: how it prepares each drawing pass, how large its
// scrollable area is, grid snapping, its cursors, the overlay-layer toggles, the zoom command, the
// tips of the objects, and the requests the core and the frame pass to it.
#pragma once
#include <cstdint>

#include "CPoint.h"
#include "Screens/CScrollViewEx.h"

class CCmdUI;
class ScreenFileRequest;
struct ActiveObjectsPlacement;

class CSevaScreenView : public CScrollViewEx
{
    DECLARE_DYNCREATE(CSevaScreenView)
public:
    // The overlay layers a screen view can show one by one.
    static constexpr int kLayerCount = 5;

    // construction: every overlay layer hidden
    CSevaScreenView();

    // overrides
    void OnInitialUpdate() override;
    void GetScreenExtent(CSize& extent, BOOL unscaled) override;
    int SnapPoint(CPoint& point, int handle) override;
    void SetToolCursor(int cursorType) override;

    // overridables: the core's requests to the active view
    // Deletes the selection as the user's delete and repaints: 1.
    virtual int OnDeleteRequest();
    // Empties the document's selection: 1.
    virtual int OnClearSelectionRequest();
    // A key pressed in the view: nonzero when the view handled it.
    virtual int OnViewKey(UINT key);
    // The periodic update of the view: its tips follow the objects' rectangles and names.
    virtual void OnPeriodicUpdate();

    // operations
    // Takes the screen record the project manager hands the frame (6025): the document takes its zoom
    // and a copy of it (title and modified flag with it), the record receives the view's window. 1, or 0
    // without a document.
    int BindScreenRecord(BOOL modified, ScreenFileRequest& record);

    // ---- tools, mouse, keys and context menus ----
    // The mode a tool command passes to the main frame while the tool box holds a tool.
    static constexpr int kModeToolChosen = 3;
    // The main frame's tool states.
    static constexpr int kToolStateNone = 0;
    static constexpr int kToolStateOnce = 1;
    static constexpr int kToolStateHeld = 2;
    static constexpr int kToolStateRepeated = 3;
    // The cursor types of creation and vertex editing.
    static constexpr int kCursorPictureTool = 5;
    static constexpr int kCursorOtherTool = 7;
    static constexpr int kCursorVertex = 8;
    static constexpr int kCursorTextTool = 9;

    // Arms a tool for this view and tells the main frame: one placement, or repeated placement when
    // the tool box holds the tool. The selection is emptied.
    void SelectTool(int32_t code, int32_t section, int32_t placement);
    // The creation cursor of the current tool.
    void SetCreationCursor();
    // The key handler of WM_KEYDOWN, also run for the keys the core passes on.
    void HandleKeyDown(UINT key, UINT repeat, UINT flags);
    // The Tab walks: the next or previous object or outermost group of the screen becomes the
    // selection, wrapping at the ends.
    void SelectNextObject();
    void SelectPreviousObject();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg void OnSelectPointer();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    int MainToolState() const;
    // Hands the view's mouse mode to the main frame as its tool state, which reaches every screen.
    void TellFrameMouseMode();
    void UpdateToolCommand(UINT command, int32_t code, bool follows, CCmdUI& item);
    CObjectGroupList* Selection();
    void ToDrawAreaPoint(CPoint& point);
    void WithDocumentZoom(void (CSevaScreenView::*step)(UINT, CPoint), UINT flags, CPoint point);
    void BaseLButtonUp(UINT flags, CPoint point);
    void BaseMouseMove(UINT flags, CPoint point);
    void PickVertexAt(UINT flags, CPoint point);
    void HideStructureDiagram();
    void CompleteNewObject(UINT flags, CPoint point);
    void HoverAt(UINT flags, CPoint point);
    void ShowPanelPosition(CPoint point);
    static bool IsVertexMode(int mode);
    bool SelectionHoldsComposite();
    UINT ContextMenuId();
    void ShowContextMenu(CPoint point);
    CRect SelectionBounds();
    static int32_t GridPitch(bool horizontal);
    bool StepByArrow(UINT key, UINT flags);
    bool MoveSelectionByArrow(UINT key, UINT flags, const CRect& bounds, bool snapping);
    bool StepHandleByArrow(UINT key, UINT flags, const CRect& bounds, bool snapping);
    void MoveGrabbedHandle(bool vertical, int direction, CPoint handle, UINT flags, const CRect& bounds,
                           bool snapping);
    void FollowResizedSelection(bool vertical, LRESULT hit, int acrossBefore);
    bool CurrentEntry(CObjectGroupItem& entry, bool& startsWithGroup);
    // The screen's objects without the composites, and where the selection's element (its outermost
    // group) starts among them, -1 when it is not there; false when nothing is selected.
    bool FindWalkStart(CObjectGroupList& objects, int& start);
    void SelectElementAt(const CObjectGroupList& objects, int position);
    // ---- end of tools, mouse, keys and context menus ----

public:
    // the arrangement, drawing-style, edit and property commands
    // Opens the properties of the selection, or of the screen when nothing is selected.
    void EditSelection() override;
    // The two state-picture operations of the selection for a state; the second argument is unused.
    virtual void EditStatePicture(int state, int unused);
    virtual void EditStateFigure(int state, int unused);
    // The main frame's position fields (59395, 59396) and size fields (59397, 59398) applied to the
    // selection, the rectangle in panel coordinates: the block path for several objects, else the
    // tracking of one; 1.
    int ApplyPositionEntry(BOOL block, UINT fieldId, const RECT& rect);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    ~CSevaScreenView() override;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The screen with its overlays and selection through the screen-object library, inside the
    // library's view-scale bracket.
    void OnDraw(HDC hDC) override;
    // A screen prints as it is drawn, on the printer the print dialog (or, for a direct print or a
    // preview, the application) chooses: the print commands 57607 to 57609 take the framework's path.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    // A class of its own, so that the background and cursor the screen views give their class
    // reach no other window.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // The tracking point of a drag, corrected so that the dragged selection stays inside the draw area
    // (and, with a title bar, below it), then the view scrolled to show the whole selection.
    void KeepSelectionInView(int titleBarHeight);

    afx_msg LRESULT OnGetExtent(WPARAM wParam, LPARAM lParam);
    // 6025 from the frame: wParam the modified flag, lParam the screen record the view binds.
    afx_msg LRESULT OnBindScreenRecord(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleLayer(UINT commandId);
    afx_msg void OnUpdateToggleLayer(CCmdUI* pCmdUI);
    afx_msg void OnZoom();
    afx_msg void OnUpdateZoom(CCmdUI* pCmdUI);
    afx_msg void OnRedraw();

    // the arrangement, drawing-style, edit and property commands
    afx_msg void OnArrange(UINT commandId);
    afx_msg void OnUpdateRotate(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlign(CCmdUI* pCmdUI);
    afx_msg void OnStyle(UINT commandId);
    afx_msg void OnUpdateStyle(CCmdUI* pCmdUI);
    afx_msg void OnColour(UINT commandId);
    afx_msg void OnUpdateColour(CCmdUI* pCmdUI);
    afx_msg void OnFillPattern();
    afx_msg void OnUpdateFillPattern(CCmdUI* pCmdUI);
    afx_msg void OnUndo();
    afx_msg void OnRedo();
    afx_msg void OnUpdateUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRedo(CCmdUI* pCmdUI);
    afx_msg void OnCut();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnDuplicate();
    afx_msg void OnDelete();
    afx_msg void OnDeleteAll();
    afx_msg void OnSelectAll();
    afx_msg void OnEditVertices();
    afx_msg void OnGroup();
    afx_msg void OnUngroup();
    afx_msg void OnBringToFront();
    afx_msg void OnSendToBack();
    afx_msg void OnStepOrder(UINT commandId);
    afx_msg void OnNeighbourScreen(UINT commandId);
    afx_msg void OnUpdateWithItems(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeleteAll(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlways(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditVertices(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGroup(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUngroup(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStepOrder(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeighbourScreen(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOverlayMenu(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOpenScreensCommand(CCmdUI* pCmdUI);
    afx_msg void OnEditProperties(UINT commandId);
    afx_msg void OnUpdateEditProperties(CCmdUI* pCmdUI);
    afx_msg void OnUpdateKindProperties(CCmdUI* pCmdUI);
    // 6099, posted by dialog code that created objects on the screen: their properties; 1.
    afx_msg LRESULT OnEditSelectionRequest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPartPage(UINT commandId);
    afx_msg void OnUpdatePartPage(CCmdUI* pCmdUI);
    afx_msg void OnConvertParts(UINT commandId);
    afx_msg void OnUpdateConvertParts(CCmdUI* pCmdUI);
    afx_msg void OnSecuritySetting();
    afx_msg void OnUpdateSecuritySetting(CCmdUI* pCmdUI);
    // 6093 from the main frame: lParam the ActiveObjectsPlacement of a position or size field.
    afx_msg LRESULT OnPlaceSelection(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Grows extent to an object list's bounding rectangle (with an offset), zoomed.
    static void GrowToObjects(CSize& extent, const CObjectGroupList& objects, CPoint offset, float zoom);
    void TellMainFrameZoom(float zoom);

    int32_t m_bKeyStep = 0;
    CPoint m_ptAnchor;

    // the arrangement, drawing-style, edit and property commands
    // The document's selection; null without a document.
    const CObjectGroupList* SelectionOrNull();
    // One library request on a copy of a non-empty selection inside an undo entry, then a repaint
    // and the modified flag.
    void ApplyToSelection(UINT request, WPARAM wParam, uint32_t undo);
    // The undo or redo of the newest entry with the grid's snapping off meanwhile.
    void UndoRedoUnsnapped(BOOL undo);
    // The undo code of a property edit of the packet: 15 a key-button group, 16 an alarm list, an
    // alarm log or a video display as a whole, else 5.
    static uint32_t PropertyUndoCode(ScreenObjectRecord& packet);
    // Runs one of the library's property editors on the selection inside the undo entry and the
    // library's view options; 1 when it applied.
    int EditInLibrary(UINT request, ScreenObjectRecord& packet);
    void RunStateOperation(UINT request, int state);
    // The security setting of the selected parts; FALSE when the library cannot edit them.
    BOOL EditPartSecurity();
    void ApplyBlockEntry(UINT fieldId, const RECT& rect, const RECT& bounds);
    static bool TakesExtent(const CObjectGroupList& list);
    void ApplySingleEntry(UINT fieldId, const RECT& rect, const RECT& bounds);

    HACCEL m_accelerators = nullptr;
};
