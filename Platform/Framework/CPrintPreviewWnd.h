// The print preview of a view: a window over the main window that shows the run's first page as the
// view prints it, drawn once into a picture on the printer's scale and fitted into the window on a
// white sheet of the paper's proportions. Its Print button prints the view straight to that printer;
// Print and Close end the preview. The main window stays disabled while the preview is open, and the
// preview holds only the view's window handle, so a view gone meanwhile is not printed.
#pragma once
#include <memory>

#include "CWnd.h"

class CPrintInfo;
class CView;

class FRAMEWORK_API CPrintPreviewWnd : public CWnd
{
public:
    static constexpr LPCSTR kClassName = "VQPrintPreview";
    static constexpr UINT kPrintButton = 1;
    static constexpr UINT kCloseButton = IDCANCEL;

    // Opens the preview of the prepared run; the window deletes itself when it closes.
    static CPrintPreviewWnd* Open(CView& view, std::unique_ptr<CPrintInfo> info);
    ~CPrintPreviewWnd() override;

    // The first page as the view printed it (null when it drew nothing) and the page's size in dots.
    HENHMETAFILE GetPage() const { return m_page; }
    SIZE GetPaperSize() const { return m_paper; }
    // Where the sheet lies in the client area.
    RECT SheetRect() const;

protected:
    CPrintPreviewWnd() = default;
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnPrintButton();
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()

private:
    void RenderFirstPage(CView& view, CPrintInfo& info);
    void PlaceButtons();
    void End();

    HWND m_view = nullptr;
    HWND m_disabledOwner = nullptr;
    HENHMETAFILE m_page = nullptr;
    SIZE m_paper = {0, 0};
    CWnd m_print;
    CWnd m_close;
};
