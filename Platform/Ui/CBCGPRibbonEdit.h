// A kit edit field of a panel: a label (and image) followed by an edit box of a fixed width. The
// box is a real edit window on the host, made at the first layout; the text is kept by the element,
// so that it survives the window. Return in the box notifies the command.
#pragma once
#include "CBCGPRibbonButton.h"

class CBCGPRibbonEditCtrl;

class CBCGPRibbonEdit : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonEdit)
public:
    CBCGPRibbonEdit() = default;
    CBCGPRibbonEdit(UINT id, int width, LPCSTR label = nullptr, int imageIndex = -1);
    ~CBCGPRibbonEdit() override;

    LPCSTR GetEditText() const { return m_strEdit; }
    virtual void SetEditText(LPCSTR text);
    int GetWidth(BOOL floating = FALSE) const { return floating ? m_nWidthFloaty : m_nWidth; }
    void SetWidth(int width, BOOL floating = FALSE) { (floating ? m_nWidthFloaty : m_nWidth) = width; }
    CWnd* GetEditWindow() const;
    // The box's text went through a key the user pressed (Return) or the focus left it.
    virtual void OnEditApplied(LPCSTR text, BOOL notify);

    BOOL CanBeAddedToQAT() const override { return FALSE; }
    BOOL IsLargeLayout() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnAfterChangeRect(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnShow(BOOL show) override;
    void OnLButtonUp(CPoint point) override;
    void DestroyCtrl() override;
    void OnEnable(BOOL enable) override;

protected:
    // The edit box part of the element's rectangle.
    CRect EditRect() const;
    virtual BOOL WantsEditWindow() const { return TRUE; }

    CString m_strEdit;
    int m_nWidth = 0;
    int m_nWidthFloaty = 0;
    int m_nLabelWidth = 0;
    CBCGPRibbonEditCtrl* m_pEdit = nullptr;
};
