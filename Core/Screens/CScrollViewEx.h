// The scrolling view under every graphical screen editor. It renders the screen once at zoom 1 into a
// cached content bitmap (the overlay screens laid over and under it, the selection handles on top),
// stretches that to the zoom and lays the grid over it; scrolling and zooming only copy bitmaps. It
// holds no objects: the screen document owns them and the screen-object library draws them. View
// coordinates are panel coordinates times the document's zoom; converting back divides and truncates
// toward zero.
#pragma once
#include <cstdint>

#include "CBitmap.h"
#include "CClipboardExchange.h"
#include "CRect.h"
#include "CScrollView.h"
#include "CUIntArray.h"
#include "Frame/CNumberDragSource.h"
#include "Frame/CToolTipCtrlEx.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/FigureRecord.h"

class CDC;
class COleDataObject;
class DragObjectRecord;
class CObjectGroupItem;
class CObjectGroupList;
class CScreenDocBase;
class GroupItemPacket;
class ScreenObjectRecord;
class ScreenFileRequest;

class CScrollViewEx : public CScrollView
{
    DECLARE_DYNAMIC(CScrollViewEx)
public:
    // A delete without an undo entry (a placement the library refused); 1 is the user's delete.
    static constexpr int kDeleteWithoutUndo = 39;
    static constexpr int kUserDelete = 1;
    // The clone code of WM_SE_REFRESH_DESIGNS that duplicates the selection (a copy-move).
    static constexpr int kDuplicateSelection = 106;

    // The mouse modes.
    static constexpr int kModeIdle = 0;              // clicks select
    static constexpr int kModeToolArmed = 1;         // the next click places a new object
    static constexpr int kModeToolHeld = 2;          // a tool held by a double click in the tool box
    static constexpr int kModeMoving = 4;            // moving the selection
    static constexpr int kModeResizing = 5;          // resizing the selection by a handle
    static constexpr int kModeOverHandle = 6;        // the pointer rests on a resize handle
    static constexpr int kModePointEdit = 7;         // vertex editing of one figure
    static constexpr int kModeRubberBand = 10;       // rubber-band selection
    static constexpr int kModeSizingNew = 11;        // a new object is sized right after placing it
    static constexpr int kModeAddingVertices = 12;   // a new multi-point figure takes vertices
    static constexpr int kModePlacedWaiting = 13;    // a new object waits for the first drag
    static constexpr int kModePointEditMoving = 14;  // moving while vertex editing
    static constexpr int kModePointEditDragging = 15; // dragging a vertex or handle while vertex editing
    static constexpr int kModePointEditOverHandle = 16; // the pointer rests on a handle while vertex editing
    static constexpr int kModeCopyPending = 17;      // Ctrl at the click: a copy-move may follow

    // The tracking record's move-flags word: the library constrains moves and resizes with Shift.
    static constexpr uint32_t kMoveFlagsShift = 74;
    static constexpr uint32_t kMoveFlagsPlain = 40;
    // The resize handles of WM_SE_HIT_TEST, as bits.
    static constexpr int kHandleTop = 1;
    static constexpr int kHandleBottom = 2;
    static constexpr int kHandleLeft = 4;
    static constexpr int kHandleRight = 8;

    // construction
    CScrollViewEx() = default;
    // Ends the screen's undo history with its last view.
    ~CScrollViewEx() override;

    // attributes
    CScreenDocBase* GetScreenDocument() const;
    int32_t GetUndoState() const { return m_undoState; }
    void SetUndoState(int32_t state) { m_undoState = state; }
    int GetMouseMode() const { return m_mouseMode; }
    // Stores the mode; during vertex editing a mode outside it ends the editing first (a rubber band
    // stays vertex editing).
    void SetMouseMode(int mode);
    // Reports the mode to the main frame as its tool state, then stores it as it is.
    void SetMouseModeAndNotify(int mode);
    // The object in vertex editing (0 none), the group picked last and the one before it.
    uint32_t GetVertexObject() const { return m_vertexObject; }
    uint32_t GetPickedGroup() const { return m_pickedGroup; }
    // 1: a drag moves the selection with WM_SE_MOVE_OBJECTS, else with WM_SE_DRAG_OBJECTS.
    int GetGroupMove() const { return m_groupMove; }
    void SetGroupMove(int groupMove) { m_groupMove = groupMove; }
    BOOL GetRedrawFlag() const { return m_redraw; }
    FigureRecord& GetTrackingRecord() { return m_tracking; }
    CUIntArray& GetLayerFlags() { return m_layerFlags; }
    // The last rendering of the screen, at zoom 1; no handle before the first paint.
    const CBitmap& GetContentBitmap() const { return m_content; }
    CToolTipCtrlEx& GetToolTip() { return m_toolTip; }
    // The document's zoom; 1.0 while the document holds none that can divide (0 or below).
    float GetViewZoom() const;

    // overridables
    // The scrollable size: in panel dots when unscaled, else zoomed.
    virtual void GetScreenExtent(CSize& extent, BOOL unscaled) = 0;
    // Snaps a zoomed point to the grid in place; handle -1 means no resize handle.
    virtual int SnapPoint(CPoint& point, int handle) = 0;
    // The screen's background, overlay screens and own objects in their order, then the selection.
    virtual void DrawLayers(CDC* dc, ScreenFileRequest* screen, BOOL allLayers, EditorViewOptions* options);
    // Stores the point as the tracking record's current point.
    virtual void SetTrackPoint(const CPoint& point);
    virtual void SetToolCursor(int cursorType);
    virtual void EditSelection();
    virtual BOOL IsInDrawArea(const CPoint& point);
    // Brings a point outside the draw area to its nearest edge.
    virtual void ClampToDrawArea(CPoint& point);

    // operations
    // The scroll sizes from the zoomed extent: a page of the extent over the zoom, a line of a
    // hundredth.
    void UpdateScrollSizes();
    // A client point to view coordinates (the scroll position added).
    void ToLogical(CPoint& point);
    // The client rectangle at the scroll position.
    CRect GetVisibleRect();
    // From (0, 0) to the larger of the client size and the total scroll size.
    CRect GetDrawArea();
    void SetStdCursor(LPCSTR cursorId);
    // The selection handles, only in the active screen window.
    void DrawSelection(CDC* dc);
    // The grid or frame of the grid-frame manager at the zoom, in view coordinates.
    void DrawGrid(CDC* dc, const CRect& screen, float zoom);

    // mouse tracking: every point in view coordinates; each geometric question goes to the
    // screen-object library in the tracking record
    // Click selection at the anchor (Shift adds and removes, a group is picked as a whole).
    void SelectAtPoint(UINT flags);
    // A double click: the object of the picked group under the anchor alone becomes the selection.
    void SelectInGroupAt();
    // The mode a move without or with the button chooses: handles, a move, a rubber band.
    void TrackHover(UINT flags, CPoint point);
    void TrackMove(CPoint point, UINT flags);
    void EndMove(CPoint point, int moveCode, UINT flags);
    void TrackResize(CPoint point, UINT flags);
    void EndResize(CPoint point, UINT flags);
    void EndRubberBand(CPoint point);
    // The rubber band moves to the point. The inverted rectangle from one point to another: drawn
    // twice it is gone.
    void MoveRubberBand(const CPoint& to);
    static void InvertRectangle(HDC dc, const CPoint& from, const CPoint& to);
    // Vertex editing of the one selected figure.
    void BeginPointEdit();
    void EndPointEdit();
    void EditPointAt(UINT flags, CPoint point);
    // Placing a new object with the current tool: a part or a figure by the tool's class.
    void PlaceToolObjectAt(CPoint point);
    void PlaceFigureAt(CPoint point);
    void PlacePartAt(CPoint point);
    // True, after saying why, when the screen, its series or the project's model has no video display.
    bool RefusedVideoDisplay(const ScreenFileRequest& screen);
    // Prepares a device context for view coordinates (the scroll position).
    void PrepareDC(CDC* dc);
    // A view point in panel coordinates: divided by the zoom, truncated.
    CPoint ToPanel(const CPoint& point) const;

    // the undo bracket: the packets carry the objects concerned and the screen key
    // Pushes an entry of the operation with the packet; the undo manager's answer.
    int PushUndo(uint32_t operation, ScreenObjectRecord& packet);
    // Withdraws the newest entry after the library refused the change it was pushed for.
    void DropNewestUndo(uint32_t operation);
    // Undoes (nonzero) or redoes the newest entry and applies the manager's outcome to the document.
    void UndoRedo(BOOL undo);

    // edit operations
    void CutSelection();
    void CopySelection();
    void PasteObjects();
    // True, after letting go of the new objects and saying why, when a paste brought a video display
    // where the screen keeps none.
    bool RefusedPastedVideoDisplay(ScreenObjectRecord& pasted);
    // The selection rebuilt by the library (code 106 duplicates it); the new objects are selected.
    void RebuildSelection(int code);
    // Releases the selected objects from the screen (code 1 the user's delete, 39 without an undo
    // entry) and takes them out of the document's object list.
    void DeleteSelection(int code);
    // Finishes placed objects: the tool state first, then the library's update or the object goes.
    void UpdateSelection(int code);
    void BringToFront();
    void SendToBack();
    // After an edit of this view: the other views are updated and this one's scroll sizes follow the
    // objects, so that an object placed beyond the screen's edge can be scrolled to.
    void UpdateAfterEdit(CScreenDocBase& document);
    // Empties a non-empty selection.
    void ClearSelection();
    // Creates the object the record describes with the record's tool code and enters it in the
    // document's figures; item receives its reference. 1.
    int ApplyObjectRecord(CObjectGroupItem* item, FigureRecord* record);
    // Removes the document's top-level object that the list's first item names; the removal's
    // answer, 0 when there is none.
    int RemoveObjectOfList(int unused, CObjectGroupList* list);
    // Sends a copy of a non-empty selection to the main window; 1.
    int NotifySelectionChanged();
    // Takes the composite objects out of the list.
    void RemoveComposites(CObjectGroupList& list);

    // drag and drop: the selection dragged within the view and to other screens' views, palette
    // entries and picture files dropped; a drop takes only the payload of a drag in flight here
    // Drags the non-empty selection (a click in modes 0 and 7); the drop's effect.
    DROPEFFECT StartSelectionDrag();
    DWORD OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave() override;
    // DROPEFFECT_NONE for foreign data, else 1.
    DWORD OnDropEx(COleDataObject* data, DWORD dropDefault, DWORD dropList, CPoint point) override;
    // The source side of a drop into another view: the library keeps copies of the selection at the
    // drag anchor; 0 without a selection.
    LRESULT PrepareDragCopy();
    // The kept copies created at the view point and selected; the library's answer, 0 when it made
    // none.
    LRESULT DropFromOtherView(CPoint point, DROPEFFECT effect);
    // A palette entry's object or part design placed at the view point; the library's answer.
    LRESULT DropNewObject(DragObjectRecord& payload, CPoint point);
    LRESULT DropPartDesign(DragObjectRecord& payload, CPoint point);
    // The panel point at which the last drag entered the view.
    const CPoint& GetDragAnchor() const { return m_dragAnchor; }
    // The part kinds whose objects come from a design (513, 514, 525, 543).
    static BOOL IsDesignKind(int32_t typeCode);
    // Section 0 for the figures (0 to 14) and the composite object (16), 1 for the parts.
    static uint32_t ToolSectionOf(int32_t typeCode);

    // overrides
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnScroll(UINT scrollCode, UINT position, BOOL doScroll = TRUE) override;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // 6038: wParam the new redraw flag; 1.
    afx_msg LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);
    // The mouse and key handlers the derived view calls with view points; each mouse handler ends
    // with the default window procedure.
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    // Takes a client point.
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyUp(UINT key, UINT repeats, UINT flags);
    // Registers the view as a drop target, and revokes it while the window is still there.
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The paint composed in memory and copied to the window at the end.
    void PaintBuffered(CDC& paint);
    bool MakeContentBitmap(CDC& paint, const CSize& unscaled, const CPoint& scroll);
    void RenderContent(CDC& content, HBRUSH background);
    CSize StretchContent(CDC& frame, CDC& content, const CSize& unscaled, const CPoint& scroll, float zoom);
    static void FillAround(CDC& frame, HBRUSH background, const CSize& client, const CSize& covered);
    // One overlay entry of DrawLayers; marks the background painted when it fills it.
    void DrawOverlay(CDC* dc, const ScreenFileRequest& screen, int index, const RECT& area, bool& painted,
                     EditorViewOptions* options);
    HBRUSH ClassBackground() const;
    void PickTopmostHit(UINT flags);
    uint32_t TopmostMemberHit(const CObjectGroupList& members, UINT flags, uint32_t fallback);
    void LockToAxis(UINT flags);
    void PreparePlacement(CPoint point);
    void TakePlacedPart(const GroupItemPacket& built);
    void StartSizingFromFarCorner();
    // The outcome of an undo or a redo applied to the document's lists.
    void ApplyUndoOutcome(LRESULT outcome, CObjectGroupList& returned);
    void TakeClosedSnapshot(CObjectGroupList& returned, BOOL checkParts);
    // New objects of the library (the packet's list): the selection, with group numbers new to the
    // screen, appended, and their undo entry.
    void TakeCreatedObjects(ScreenObjectRecord& packet);
    // drag and drop
    DragObjectRecord* OwnSelectionDrag(COleDataObject* data) const;
    void DropPaletteEntry(DragObjectRecord& payload, CPoint point);
    void DropPictureFile(DragObjectRecord& payload);
    void DropSelection(const DragObjectRecord& payload, CPoint point, DROPEFFECT dropDefault);
    void BeginDropPlacement(const DragObjectRecord& payload, const CPoint& point);
    void EndDropPlacement();
    void ActivateOwnFrame();
    void SetFrameToolState(int state);

    FigureRecord m_tracking;
    int m_mouseMode = kModeIdle;
    BOOL m_redraw = TRUE;
    CUIntArray m_layerFlags;
    CToolTipCtrlEx m_toolTip;
    CBitmap m_content;
    int32_t m_undoState = 0;
    uint32_t m_pickedGroup = 0;
    uint32_t m_previousPick = 0;
    uint32_t m_vertexObject = 0;
    int m_groupMove = 0;
    CClipboardExchange m_dropTarget;
    CNumberDragSource m_dragSource;
    CPoint m_dragAnchor;
};
