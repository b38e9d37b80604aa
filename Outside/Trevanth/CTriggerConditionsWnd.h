// The trigger-condition library's service window in SLOT_TRIGGER_CONDITIONS: for either trigger the
// check of a condition text into its lists (or, for the condition editor, of the lists into a text),
// with the reason of a refusal sent to the request's window, reads, stores and texts of the conditions by number (a
// part whose trigger has no number yet gets a new one), the compile of a stored condition to code and
// its rebuild from that code, a value expression's text rebuilt from its compiled code, the release of a
// condition's uses, the step of a condition the library evaluates itself, and the preparation of a remapped
// condition for its store; the settling of a rebuilt expression accepts it only when its text was rebuilt.
#pragma once
#include "CComponentWnd.h"
#include "ConditionStore.h"

class CTriggerConditionsWnd : public CComponentWnd
{
public:
    // Construction
    CTriggerConditionsWnd() = default;

    // Overridables: creates the window in SLOT_TRIGGER_CONDITIONS once.
    int Initialize() override;

    // Attributes
    ConditionStore& Conditions() { return m_conditions; }

private:
    LRESULT OnCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheck2(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore2(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText2(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCondition(WPARAM wParam, LPARAM lParam);
    LRESULT OnRelease(WPARAM wParam, LPARAM lParam);
    LRESULT OnStep(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepare(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepare2(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompile(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompile2(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepareFromSetting(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepareFromSetting2(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuild(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuild2(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuildExpression(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);

    LRESULT Check(FigureTextRecord* condition, int trigger);
    static void Refuse(const FigureTextRecord& condition, int trigger, const CString& reason);
    LRESULT Prepare(WPARAM wParam, LPARAM lParam, int trigger);
    LRESULT SettleRebuiltExpression();
    LRESULT Store(WPARAM wParam, LPARAM lParam, int trigger);
    LRESULT GetText(WPARAM wParam, LPARAM lParam, int trigger) const;
    LRESULT Compile(WPARAM wParam, LPARAM lParam, int trigger) const;
    LRESULT PrepareFromSetting(LPARAM lParam, int trigger);
    static LRESULT Rebuild(WPARAM wParam, LPARAM lParam, int trigger);
    uint32_t NumberFor(WPARAM wParam, int trigger);

    ConditionStore m_conditions;
    // The record the last preparation from a setting named: the expression rebuild that follows it,
    // which names no record, fills it. The sender owns it and sends that rebuild while it lives.
    FigureTextRecord* m_prepared = nullptr;
    // The request of each trigger that the condition editor announced for its next check; only ever
    // compared, never read, as the sender may have let it go.
    const FigureTextRecord* m_announced[2] = {nullptr, nullptr};
    // The record of the last expression rebuild and whether its text was rebuilt: the settling that
    // follows it accepts the text or refuses it, and announces nothing. Only compared; the next
    // preparation from a setting forgets it.
    const FigureTextRecord* m_rebuiltExpression = nullptr;
    bool m_expressionRebuilt = false;

    DECLARE_MESSAGE_MAP()
};
