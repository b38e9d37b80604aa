// A text pane of the ribbon status bar. A static pane is never a command; a width template (the
// "almost large" text) fixes how wide the pane is whatever its text.
#pragma once
#include "CBCGPRibbonButton.h"

class CBCGPRibbonStatusBarPane : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonStatusBarPane)
public:
    CBCGPRibbonStatusBarPane() = default;
    CBCGPRibbonStatusBarPane(UINT id, LPCSTR text, BOOL isStatic = FALSE, HICON icon = nullptr,
                             LPCSTR almostLargeText = nullptr);

    BOOL IsStatic() const { return m_bIsStatic; }
    void SetAlmostLargeText(LPCSTR text) { m_strAlmostLargeText = text != nullptr ? text : ""; }
    LPCSTR GetAlmostLargeText() const { return m_strAlmostLargeText; }

    BOOL IsLargeLayout() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    BOOL SizeFollowsText() const override { return m_strAlmostLargeText.IsEmpty(); }
    void OnDraw(CDC* dc) override;
    void OnLButtonUp(CPoint point) override;
    // A static pane is no command: its state never changes.
    void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) override;

private:
    BOOL m_bIsStatic = FALSE;
    CString m_strAlmostLargeText;
};
