// A push button with a tooltip of its own, so that a dialog gives each button a tip without a
// shared tooltip. The tooltip is made on first need (the first relayed message or the first text)
// and holds one tool: the button's client rectangle as it was when the text was first set.
#pragma once
#include "CButton.h"
#include "CToolTipCtrl.h"

class CToolTipButton : public CButton
{
public:
    CToolTipButton() = default;
    ~CToolTipButton() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A null text does nothing; the tooltip is activated for 1 and deactivated for 0.
    void SetToolTipText(LPCSTR text, BOOL activate = TRUE);
    // The text of a string of the current resource module; a missing or empty string does nothing.
    void SetToolTipText(UINT stringId, BOOL activate = TRUE);
    // Only while the tooltip holds a tool.
    void ActivateToolTip(BOOL activate = TRUE);

    const CToolTipCtrl& ToolTip() const { return m_toolTip; }

private:
    static constexpr UINT_PTR kTool = 1;
    static constexpr int kMaxTipWidth = 400;
    void EnsureToolTip();

    CToolTipCtrl m_toolTip;
};
