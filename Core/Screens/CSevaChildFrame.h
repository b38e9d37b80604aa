// The child frame of a Seva screen window: answers the frame requests about its view and the
// object-list edits that other components make on its active document.
#pragma once
#include "Screens/CChildFrame.h"

class CScreenDocBase;

class CSevaChildFrame : public CChildFrame
{
    DECLARE_DYNCREATE(CSevaChildFrame)
public:
    CSevaChildFrame() = default;

protected:
    // lParam HWND*: the active view's window, null when there is none; answers 1.
    afx_msg LRESULT OnGetViewWindow(WPARAM wParam, LPARAM lParam);
    // The list edits below answer 0 without a document or a list, else 1 (6108: the document's
    // answer).
    // lParam CObjectGroupList*: receives a copy of the document's selection.
    afx_msg LRESULT OnGetSelection(WPARAM wParam, LPARAM lParam);
    // lParam CObjectGroupList*: its objects leave the document; the list is emptied.
    afx_msg LRESULT OnRemoveObjects(WPARAM wParam, LPARAM lParam);
    // wParam 1 appends lParam's items as they are, any other value groups them as well; the
    // selection becomes a copy of lParam.
    afx_msg LRESULT OnMergeObjects(WPARAM wParam, LPARAM lParam);
    // wParam the old objects, lParam the new ones that take their places.
    afx_msg LRESULT OnUpdateObjects(WPARAM wParam, LPARAM lParam);
    // lParam CObjectGroupList*: the selection becomes a copy of it.
    afx_msg LRESULT OnSetSelection(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CScreenDocBase* ActiveScreenDocument() const;
};
