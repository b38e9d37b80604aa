// The child frame of a Seva screen window. Other components find it by its window handle and send it
// the frame requests, which it turns into operations on its active document or view: binding and
// saving the screen record, zoom, object states, object-list edits, undo entries. It closes only when
// the project manager's screen list agrees, and tells the core about its layers when activated.
#pragma once
#include <cstdint>

#include "Screens/CChildFrame.h"

class CDocumentEx;
class CSevaScreenView;

class CSevaChildFrame : public CChildFrame
{
    DECLARE_DYNCREATE(CSevaChildFrame)
public:
    static constexpr WPARAM kCloseWithoutQuestion = 81;
    static constexpr UINT kSaveScreenAsCommand = 32863;

    CSevaChildFrame() = default;

    // overridables: the main frame's tool state
    int GetCurrentTool() override;
    void SetCurrentTool(const int* mode) override;
    // A frame is made active as it is created, before its view is: showing it attaches the panes.
    void ActivateFrame(int nCmdShow = -1) override;
    // A command the series has no handler for reaches neither the frame nor its view.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The main frame's current value of a drawing property (9, 10, 11, 14, 15, 16), for the view's
    // style commands; 0 without a main frame.
    static int32_t GetDrawingValue(int property);
    static void SetDrawingValue(int property, const int32_t* value);
    // The main frame's flags the views read: its all-layers flag and its three spare view flags; FALSE
    // without a main frame.
    static BOOL IsShowAllOverlayScreens();
    static BOOL GetSpareViewFlag(int index);

protected:
    CDocumentEx* ActiveScreenDocEx() const;
    CSevaScreenView* ActiveScreenView() const;
    // The active screen document when it holds an object list.
    CScreenDocBase* ListHoldingDocument() const;
    // The WM_CLOSE sequence: the project manager's consent, the panes' detachment, the close.
    void CloseAfterQuestion();
    // The core rebuilds the layer menu for the frame's screen.
    static void UpdateLayerMenu(HWND frame);
    // The kind frames' creation: the frame, its small icon from the current resource library, and
    // the project manager told the frame's window; -1 when the frame fails.
    int CreateScreenFrame(LPCREATESTRUCTA createStruct, UINT iconId);
    // The kind frames' sizing: the frame's, then the view's scroll sizes fitted to the screen.
    void SizeScreenFrame(UINT type, int cx, int cy);

    // window messages
    afx_msg void OnClose();
    afx_msg LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnSaveScreenAs();
    afx_msg void OnUpdateSaveScreenAs(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolCommand(CCmdUI* pCmdUI);

    // frame requests (CSevaChildFrameRequests.cpp); each answers 0 without the document, view or
    // list it needs
    afx_msg LRESULT OnBindScreenRecord(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaveScreen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNotifyScreenRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFrameClose(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetViewMouseMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInvalidateFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetZoom(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRegisterAddresses(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStoreObjectState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveObjectState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnApplyObjectRecord(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRemoveObjectOfList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPushUndoEntry(WPARAM wParam, LPARAM lParam);

    // object-list edits (CSevaChildFrameObjects.cpp)
    // lParam CObjectGroupList*: receives a copy of the document's selection.
    afx_msg LRESULT OnGetSelection(WPARAM wParam, LPARAM lParam);
    // lParam CObjectGroupList*: its objects leave the document; the list is emptied.
    afx_msg LRESULT OnRemoveObjects(WPARAM wParam, LPARAM lParam);
    // wParam 1 appends lParam's items as they are, any other value groups them as well; the
    // selection becomes a copy of lParam.
    afx_msg LRESULT OnMergeObjects(WPARAM wParam, LPARAM lParam);
    // wParam the old objects, lParam the new ones that take their places; the document's answer.
    afx_msg LRESULT OnUpdateObjects(WPARAM wParam, LPARAM lParam);
    // lParam CObjectGroupList*: the selection becomes a copy of it.
    afx_msg LRESULT OnSetSelection(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
