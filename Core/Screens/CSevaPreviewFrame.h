// The screen preview window: a top-level frame owned by the main window, sized to the screen, that
// shows the active screen's document in a preview view. The main window is disabled while it is open.
#pragma once
#include "CFrameWnd.h"

class CDocument;

class CSevaPreviewFrame : public CFrameWnd
{
public:
    static constexpr UINT kIconId = 208;

    // construction
    CSevaPreviewFrame() = default;
    // Opens the window for the document: the frame, or null when it could not be made.
    static CSevaPreviewFrame* Open(CWnd* mainWindow, CDocument& document, const CString& title, int width,
                                   int height);

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static LPCSTR RegisterWindowClass();
    BOOL Create(CWnd* mainWindow, CDocument& document, const CString& title, int width, int height);

    HWND m_owner = nullptr;
};
