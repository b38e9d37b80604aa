// The screen preview window: a top-level frame owned by the main window around the preview view of the
// active screen's document. The main window stays disabled while it is open; closing it enables the
// main window, closes the view and gives the focus back to the active screen window. The caption of a
// base screen is painted in the screen's title font, that of a popup screen in three pieces.
#pragma once
#include "CFrameWnd.h"

class CScreenDocBase;
struct CaptionPainter;

class CPreviewScreenFrame : public CFrameWnd
{
    DECLARE_DYNAMIC(CPreviewScreenFrame)
public:
    static constexpr char kWindowClass[] = "PreviewScreenFrame";

    // construction
    CPreviewScreenFrame() = default;
    // Opens the window for the document with the title: the frame, or null when it could not be made.
    static CPreviewScreenFrame* Open(CWnd* mainWindow, CScreenDocBase& document, const CString& title);

    BOOL DestroyWindow() override;

protected:
    afx_msg void OnClose();
    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static LPCSTR RegisterWindowClass();
    BOOL Create(CWnd* mainWindow, CScreenDocBase& document, const CString& title);
    void PaintCaption();
    void PaintScreenFontCaption(CaptionPainter& painter, int windowWidth);
    void PaintPopupCaption(CaptionPainter& painter, int windowWidth);

    CString m_caption;
    int m_captionFont = 0;
    int m_screenKey = 0;
    int m_captionStyle = 0;
    HWND m_owner = nullptr;
};
