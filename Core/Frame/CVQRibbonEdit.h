// A numeric edit field of the ribbon: a button (image and label) followed by an edit box of a fixed
// width, with optional spin buttons. The box is a rich-edit control made at the first layout; the
// field holds at most four characters forming a decimal integer. Return applies the text (the
// command is notified once), Escape restores the text the box had when it got the focus, leaving
// the box notifies; every other field of the ribbon with the same command id shows the same text.
#pragma once
#include <climits>

#include "CBCGPRibbonButton.h"

class CRibbonEditSpinButton;
class CVQRibbonEditCtrl;

class CVQRibbonEdit : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CVQRibbonEdit)
public:
    static constexpr int kMaxCharacters = 4;

    CVQRibbonEdit();
    CVQRibbonEdit(UINT id, int width, LPCSTR label = nullptr, int smallImageIndex = -1);
    ~CVQRibbonEdit() override;

    LPCSTR GetEditText() const { return m_strEdit; }
    void SetEditText(LPCSTR text);
    void EnableSpinButtons(int minimum, int maximum);
    // Ignored once the edit control exists.
    void SetWidth(int width, BOOL floating = FALSE);
    int GetWidth(BOOL floating = FALSE) const { return floating ? m_nWidthFloaty : m_nWidth; }
    void SetTextAlign(int alignment) { m_nAlign = alignment; }
    int GetSpinMin() const { return m_nMin; }
    int GetSpinMax() const { return m_nMax; }
    CVQRibbonEditCtrl* GetEditCtrl() const { return m_pEdit; }
    CRibbonEditSpinButton* GetSpinCtrl() const { return m_pSpin; }
    BOOL IsEditing() const { return m_bEditing; }

    // new virtual operations
    virtual BOOL PreLMouseDown(CPoint point);
    virtual BOOL HasSpinButtons() const { return m_bHasSpinButtons; }
    virtual void OnDrawLabelAndImage(CDC* dc);
    virtual CVQRibbonEditCtrl* CreateEdit(CWnd* parent, DWORD style);
    virtual void DropDownList() {}

    // kit operations
    BOOL IsHighlighted() const override { return m_bIsHighlighted || m_bEditing; }
    CSize GetCompactSize(CDC* dc) override;
    CSize GetIntermediateSize(CDC* dc) override;
    CSize GetRegularSize(CDC* dc) override { return GetIntermediateSize(dc); }
    BOOL HasLargeMode() const override { return FALSE; }
    BOOL HasCompactMode() const override { return TRUE; }
    BOOL IsLargeLayout() const override { return FALSE; }
    void OnAfterChangeRect(CDC* dc) override;
    void OnShow(BOOL show) override;
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    void CopyFrom(const CBCGPBaseRibbonElement& source) override;
    void OnDrawOnList(CDC* dc, CString text, int textOffset, CRect rect, BOOL selected, BOOL highlighted) override;
    void OnDraw(CDC* dc) override;
    BOOL CanBeStretched() override { return FALSE; }
    void Redraw() override;
    void DestroyCtrl() override;
    BOOL OnKey(BOOL isMenuKey) override;
    void OnRTLChanged(BOOL isRTL) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint) override {}
    void OnHighlight(BOOL highlight) override;
    void OnSetFocus(BOOL set) override;
    void OnEnable(BOOL enable) override;
    BOOL HasFocus() const override { return m_bEditing; }

    // what the edit control reports
    void OnEditFocus(BOOL got);
    void OnEditTextChanged(const CString& text) { m_strEdit = text; }
    // Return or a spin step: the text is applied and the command notified.
    void ApplyText(const CString& text);
    void SetNotifyOnLeaving(BOOL notify) { m_bNotifyOnLeaving = notify; }
    BOOL IsNotifyOnLeaving() const { return m_bNotifyOnLeaving; }

protected:
    CRect EditBoxRect() const;
    void CreateSpinButton(CWnd* parent);

    CString m_strEdit;
    BOOL m_bEditing = FALSE;
    CVQRibbonEditCtrl* m_pEdit = nullptr;
    CRibbonEditSpinButton* m_pSpin = nullptr;
    int m_nWidth = 0;
    int m_nWidthFloaty = 0;
    BOOL m_bHasDropDownList = FALSE;
    BOOL m_bHasSpinButtons = FALSE;
    int m_nMin = INT_MAX;
    int m_nMax = INT_MAX;
    int m_nAlign = 0;
    int m_nLabelImageWidth = 0;
    BOOL m_bNotifyOnLeaving = TRUE;
    CRect m_rectCommand;
    // Set while a sister field copies its text here, so that the copying does not go round.
    BOOL m_bUpdatedBySister = FALSE;
};
