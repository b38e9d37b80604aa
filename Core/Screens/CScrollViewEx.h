// The scrolling view under every graphical screen editor. It renders the screen once at zoom 1 into a
// cached content bitmap (the overlay screens laid over and under it, the selection handles on top),
// stretches that to the zoom and lays the grid over it; scrolling and zooming only copy bitmaps. It
// holds no objects: the screen document owns them and the screen-object library draws them. View
// coordinates are panel coordinates times the document's zoom; converting back divides and truncates
// toward zero.
#pragma once
#include <cstdint>

#include "CBitmap.h"
#include "CRect.h"
#include "CScrollView.h"
#include "CUIntArray.h"
#include "Frame/CToolTipCtrlEx.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/FigureRecord.h"

class CDC;
class CObjectGroupItem;
class CObjectGroupList;
class CScreenDocBase;
class ScreenObjectRecord;
class ScreenFileRequest;

class CScrollViewEx : public CScrollView
{
    DECLARE_DYNAMIC(CScrollViewEx)
public:
    // The undo codes of the view's edits.
    static constexpr uint32_t kUndoDelete = 2;
    // A delete without an undo entry (a placement the library refused).
    static constexpr int kDeleteWithoutUndo = 39;
    // The mouse modes the activation changes (the tool states of the main frame select them).
    static constexpr int kModeIdle = 0;
    static constexpr int kModeToolArmed = 1;

    // construction
    CScrollViewEx() = default;
    // Ends the screen's undo history with its last view.
    ~CScrollViewEx() override;

    // attributes
    CScreenDocBase* GetScreenDocument() const;
    int32_t GetUndoState() const { return m_undoState; }
    void SetUndoState(int32_t state) { m_undoState = state; }
    int GetMouseMode() const { return m_mouseMode; }
    void SetMouseMode(int mode) { m_mouseMode = mode; }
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
    // Releases the selected objects from the screen (code 1 the user's delete) and takes them out
    // of the document's object list.
    void DeleteSelection(int code);
    // Empties a non-empty selection.
    void ClearSelection();
    // Creates the object the record describes with the record's tool code and enters it in the
    // document's figures; item receives its reference. 0 until the view places objects itself.
    int ApplyObjectRecord(CObjectGroupItem* item, FigureRecord* record);
    // Removes the document's top-level object that the list's first item names; the removal's
    // answer, 0 when there is none.
    int RemoveObjectOfList(int unused, CObjectGroupList* list);
    // Pushes an undo entry of the screen with the record; the undo manager's answer.
    int PushUndoEntry(uint32_t operation, ScreenObjectRecord& record);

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
    DECLARE_MESSAGE_MAP()

private:
    // The three memory bitmaps of a paint, copied to the window at the end.
    void PaintBuffered(CDC& paint);
    void RenderContent(CDC& paint, const CSize& unscaled, const CPoint& scroll, HBRUSH background);
    void StretchContent(CDC& frame, const CSize& unscaled, const CPoint& scroll, float zoom);
    // One overlay entry of DrawLayers; marks the background painted when it fills it.
    void DrawOverlay(CDC* dc, const ScreenFileRequest& screen, int index, const RECT& area, bool& painted,
                     EditorViewOptions* options);
    HBRUSH ClassBackground() const;

    FigureRecord m_tracking;
    int m_mouseMode = kModeIdle;
    BOOL m_redraw = TRUE;
    CUIntArray m_layerFlags;
    CToolTipCtrlEx m_toolTip;
    CBitmap m_content;
    int32_t m_undoState = 0;
};
