// The child frame of a library screen's editing window; a library screen can be cleared of all its
// objects (frame message 6059).
#pragma once
#include "Screens/CSevaBaseScreenChildFrame.h"

class CSevaLibraryScreenChildFrame : public CSevaBaseScreenChildFrame
{
    DECLARE_DYNCREATE(CSevaLibraryScreenChildFrame)
public:
    CSevaLibraryScreenChildFrame() = default;

protected:
    // The document hands its objects back to the screen-object library and empties its lists;
    // the other views are updated. 1, 0 without a document.
    afx_msg LRESULT OnClearObjects(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
