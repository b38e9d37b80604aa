// The edit control that toolbars embed for typing a number and confirming it with Enter. Its kind says
// what Enter does: go to that screen on the connected panel (141), apply a field of the position
// toolbar (142), or give the selected screen objects a ranged value (143). An auto-repeated Enter does
// nothing.
#pragma once
#include "CEdit.h"

class CNumericEdit;

// The toolbar that owns position fields (kind 142): it applies a field on Enter and resets it when the
// focus leaves.
class NumericFieldOwner
{
public:
    virtual ~NumericFieldOwner() = default;
    // Whether the field's number was taken; on FALSE the edit keeps the focus with its text selected.
    virtual BOOL ApplyField(CNumericEdit& field) = 0;
    virtual void LeaveField(CNumericEdit& field) = 0;
};

class CNumericEdit : public CEdit
{
public:
    static constexpr int KIND_GOTO_SCREEN = 141;
    static constexpr int KIND_POSITION_FIELD = 142;
    static constexpr int KIND_RANGED_VALUE = 143;

    // Operations
    void SetInt(int value);
    int GetInt() const;
    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }
    void SetRange(int minValue, int maxValue);
    int GetMinValue() const { return m_minValue; }
    int GetMaxValue() const { return m_maxValue; }
    void SetCommandId(int commandId) { m_commandId = commandId; }
    int GetCommandId() const { return m_commandId; }
    void SetOwner(NumericFieldOwner* owner) { m_owner = owner; }
    // Focus into the edit with its whole text selected, where a rejected number leaves the user.
    void SelectForCorrection();

    // Overridables
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    // Whether the key goes on to the platform's handling.
    BOOL OnEnter();
    BOOL GoToScreen();
    void ApplyRangedValue();

    int m_kind = KIND_GOTO_SCREEN;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_commandId = 0;
    NumericFieldOwner* m_owner = nullptr;
};

// Whether the hub's integer check passes the text (a hub that does not answer rejects it).
BOOL IsHubInteger(const CString& text);
// Message text textNumber formatted with the two bounds, shown as an error.
void ShowRangeError(UINT textNumber, int low, int high, UINT icon);
