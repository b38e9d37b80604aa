#include "CTriggerConditionsWnd.h"

#include "ConditionCode.h"
#include "ConditionLists.h"
#include "ConditionParser.h"
#include "ExpressionCode.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CTriggerConditionsWnd, CComponentWnd)
    ON_MESSAGE(WM_TRIG_CHECK_CONDITION, OnCheck)
    ON_MESSAGE(WM_TRIG_CHECK_CONDITION_2, OnCheck2)
    ON_MESSAGE(WM_TRIG_STORE_CONDITION, OnStore)
    ON_MESSAGE(WM_TRIG_STORE_CONDITION_2, OnStore2)
    ON_MESSAGE(WM_TRIG_GET_TEXT, OnGetText)
    ON_MESSAGE(WM_TRIG_GET_TEXT_2, OnGetText2)
    ON_MESSAGE(WM_TRIG_GET_CONDITION, OnGetCondition)
    ON_MESSAGE(WM_TRIG_GET_CONDITION_2, OnGetCondition)
    ON_MESSAGE(WM_TRIG_RELEASE_CONDITION, OnRelease)
    ON_MESSAGE(WM_TRIG_STEP_CONDITION, OnStep)
    ON_MESSAGE(WM_TRIG_PREPARE_CONDITION, OnPrepare)
    ON_MESSAGE(WM_TRIG_PREPARE_CONDITION_2, OnPrepare2)
    ON_MESSAGE(WM_TRIG_COMPILE_CONDITION, OnCompile)
    ON_MESSAGE(WM_TRIG_COMPILE_CONDITION_2, OnCompile2)
    ON_MESSAGE(WM_TRIG_PREPARE_FROM_SETTING, OnPrepareFromSetting)
    ON_MESSAGE(WM_TRIG_PREPARE_FROM_SETTING_2, OnPrepareFromSetting2)
    ON_MESSAGE(WM_TRIG_REBUILD_CONDITION, OnRebuild)
    ON_MESSAGE(WM_TRIG_REBUILD_CONDITION_2, OnRebuild2)
    ON_MESSAGE(WM_TRIG_REBUILD_EXPRESSION, OnRebuildExpression)
    ON_MESSAGE(WM_TRIG_REFRESH_CONDITIONS, OnRefresh)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// No object lives in the lowest 64 KB of a process, so a smaller wParam is a number, a larger one the
// address of a part's trigger block.
constexpr WPARAM kLowestAddress = ConditionStore::kNumberLimit;

bool IsNumber(WPARAM wParam)
{
    return wParam < kLowestAddress;
}

uint32_t& NumberOfSetting(WPARAM wParam, int trigger)
{
    return reinterpret_cast<TriggerConditionSetting*>(wParam)->m_ConditionNumbers[trigger == 2 ? 1 : 0];
}

} // namespace

int CTriggerConditionsWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_TRIGGER_CONDITIONS);
}

LRESULT CTriggerConditionsWnd::OnCheck(WPARAM, LPARAM lParam)
{
    return Check(reinterpret_cast<FigureTextRecord*>(lParam), 1);
}

LRESULT CTriggerConditionsWnd::OnCheck2(WPARAM, LPARAM lParam)
{
    return Check(reinterpret_cast<FigureTextRecord*>(lParam), 2);
}

// A request the condition editor announced gets its text from the lists and tokens the editor wrote;
// the text is then read as any other, and the editor's lists stay, with the handles the reading found.
// A refusal's reason goes to the request's window.
LRESULT CTriggerConditionsWnd::Check(FigureTextRecord* condition, int trigger)
{
    if (condition == nullptr)
        return 0;
    const bool announced = m_announced[trigger == 2 ? 1 : 0] == condition;
    m_announced[trigger == 2 ? 1 : 0] = nullptr;
    CString reason;
    if (!announced || ConditionLists::TokensOf(*condition, trigger).IsEmpty())
    {
        if (ConditionParser::Parse(*condition, trigger, &reason))
            return 1;
        Refuse(*condition, trigger, reason);
        return 0;
    }
    FigureTextRecord read;
    ConditionLists::TextOf(read, trigger) = ConditionLists::JoinedText(*condition, trigger);
    if (!ConditionParser::Parse(read, trigger, &reason))
    {
        Refuse(*condition, trigger, reason);
        return 0;
    }
    ConditionLists::TextOf(*condition, trigger) = ConditionLists::TextOf(read, trigger);
    ConditionLists::Operands& operands = ConditionLists::OperandsOf(*condition, trigger);
    const ConditionLists::Operands& found = ConditionLists::OperandsOf(read, trigger);
    for (INT_PTR i = 0; i < operands.GetSize() && i < found.GetSize(); ++i)
        if (operands[i].m_Values[TRIG_OPERAND_KIND] == TRIGGER_ENTRY_ADDRESS)
            operands[i].m_Values[TRIG_OPERAND_TAG] = found[i].m_Values[TRIG_OPERAND_TAG];
    return 1;
}

void CTriggerConditionsWnd::Refuse(const FigureTextRecord& condition, int trigger, const CString& reason)
{
    if (condition.m_OwnerWindow == nullptr || !::IsWindow(condition.m_OwnerWindow))
        return;
    ConditionRefusal refusal;
    refusal.m_Trigger = trigger;
    refusal.m_Text = reason;
    ::SendMessageA(condition.m_OwnerWindow, WM_TRIG_NOTIFY_REFUSAL, 0, reinterpret_cast<LPARAM>(&refusal));
}

// A part's trigger without a number yet gets a new one, written back into its trigger block.
uint32_t CTriggerConditionsWnd::NumberFor(WPARAM wParam, int trigger)
{
    if (IsNumber(wParam))
        return static_cast<uint32_t>(wParam);
    uint32_t& number = NumberOfSetting(wParam, trigger);
    if (number == 0)
        number = m_conditions.NewNumber();
    return number;
}

LRESULT CTriggerConditionsWnd::Store(WPARAM wParam, LPARAM lParam, int trigger)
{
    const auto* condition = reinterpret_cast<const FigureTextRecord*>(lParam);
    if (condition == nullptr)
        return 0;
    return m_conditions.Store(NumberFor(wParam, trigger), *condition) ? 1 : 0;
}

LRESULT CTriggerConditionsWnd::OnStore(WPARAM wParam, LPARAM lParam)
{
    return Store(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnStore2(WPARAM wParam, LPARAM lParam)
{
    return Store(wParam, lParam, 2);
}

LRESULT CTriggerConditionsWnd::GetText(WPARAM wParam, LPARAM lParam, int trigger) const
{
    auto* text = reinterpret_cast<CString*>(lParam);
    const FigureTextRecord* condition = m_conditions.Find(static_cast<uint32_t>(wParam));
    if (text == nullptr)
        return 0;
    if (condition == nullptr)
    {
        text->Empty();
        return 0;
    }
    *text = trigger == 2 ? condition->m_SecondConditionText : condition->m_FirstConditionText;
    return 1;
}

LRESULT CTriggerConditionsWnd::OnGetText(WPARAM wParam, LPARAM lParam)
{
    return GetText(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnGetText2(WPARAM wParam, LPARAM lParam)
{
    return GetText(wParam, lParam, 2);
}

LRESULT CTriggerConditionsWnd::OnGetCondition(WPARAM wParam, LPARAM lParam)
{
    auto* out = reinterpret_cast<FigureTextRecord*>(lParam);
    const FigureTextRecord* condition = m_conditions.Find(static_cast<uint32_t>(wParam));
    if (out == nullptr || condition == nullptr)
        return 0;
    out->CopyFrom(*condition);
    return 1;
}

LRESULT CTriggerConditionsWnd::OnRelease(WPARAM wParam, LPARAM)
{
    return m_conditions.Release(static_cast<uint32_t>(wParam)) ? 1 : 0;
}

// A condition the library evaluates itself keeps its addresses as they are entered; stepping it
// succeeds for every condition the library holds.
LRESULT CTriggerConditionsWnd::OnStep(WPARAM wParam, LPARAM)
{
    return m_conditions.Find(static_cast<uint32_t>(wParam)) != nullptr ? 1 : 0;
}

LRESULT CTriggerConditionsWnd::OnPrepare(WPARAM wParam, LPARAM lParam)
{
    return Prepare(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnPrepare2(WPARAM wParam, LPARAM lParam)
{
    return Prepare(wParam, lParam, 2);
}

LRESULT CTriggerConditionsWnd::Prepare(WPARAM wParam, LPARAM lParam, int trigger)
{
    auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
    if (condition == nullptr)
        return 0;
    if (wParam != TRIG_PREPARE_EXPRESSION)
        ConditionStore::RebuildText(*condition, trigger);
    else if (condition == m_rebuiltExpression && ConditionLists::TokensOf(*condition, trigger).IsEmpty())
        return SettleRebuiltExpression();
    else
        m_announced[trigger == 2 ? 1 : 0] = condition;
    return 1;
}

// A rebuilt expression's text stands as it is; one whose code gave no text is refused, its text kept.
// It is no announcement: the record goes when its rebuild is done, and another at its place would be
// taken for the condition editor's. (A record of the editor, which carries its tokens, is never taken
// for a rebuilt one, whatever its place.)
LRESULT CTriggerConditionsWnd::SettleRebuiltExpression()
{
    m_rebuiltExpression = nullptr;
    return m_expressionRebuilt ? 1 : 0;
}

LRESULT CTriggerConditionsWnd::Compile(WPARAM wParam, LPARAM lParam, int trigger) const
{
    auto* code = reinterpret_cast<CByteArray*>(lParam);
    if (code == nullptr || IsNumber(wParam))
        return 0;
    const FigureTextRecord* condition = m_conditions.Find(NumberOfSetting(wParam, trigger));
    if (condition == nullptr)
        return 0;
    ConditionCode::Compile(ConditionLists::WrittenOrder(*condition, trigger), *code);
    return 1;
}

LRESULT CTriggerConditionsWnd::OnCompile(WPARAM wParam, LPARAM lParam)
{
    return Compile(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnCompile2(WPARAM wParam, LPARAM lParam)
{
    return Compile(wParam, lParam, 2);
}

// The entries a failed check left behind give way to the ones the rebuild reads from the code.
LRESULT CTriggerConditionsWnd::PrepareFromSetting(LPARAM lParam, int trigger)
{
    auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
    if (condition == nullptr)
        return 0;
    ConditionLists::SetWrittenOrder(*condition, trigger, ConditionLists::Words());
    m_prepared = condition;
    m_rebuiltExpression = nullptr;
    return 1;
}

LRESULT CTriggerConditionsWnd::OnPrepareFromSetting(WPARAM, LPARAM lParam)
{
    return PrepareFromSetting(lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnPrepareFromSetting2(WPARAM, LPARAM lParam)
{
    return PrepareFromSetting(lParam, 2);
}

LRESULT CTriggerConditionsWnd::Rebuild(WPARAM wParam, LPARAM lParam, int trigger)
{
    const auto* code = reinterpret_cast<const CByteArray*>(wParam);
    auto* condition = reinterpret_cast<FigureTextRecord*>(lParam);
    ConditionLists::Words words;
    if (code == nullptr || condition == nullptr || !ConditionCode::Rebuild(*code, words))
        return 0;
    ConditionLists::SetWrittenOrder(*condition, trigger, words);
    ConditionStore::RebuildText(*condition, trigger);
    return 1;
}

LRESULT CTriggerConditionsWnd::OnRebuild(WPARAM wParam, LPARAM lParam)
{
    return Rebuild(wParam, lParam, 1);
}

LRESULT CTriggerConditionsWnd::OnRebuild2(WPARAM wParam, LPARAM lParam)
{
    return Rebuild(wParam, lParam, 2);
}

LRESULT CTriggerConditionsWnd::OnRefresh(WPARAM, LPARAM)
{
    m_conditions.RenameAddressEntries(&ConditionCode::CurrentAddressText);
    return 1;
}

LRESULT CTriggerConditionsWnd::OnRebuildExpression(WPARAM wParam, LPARAM lParam)
{
    const auto* code = reinterpret_cast<const CByteArray*>(wParam);
    auto* details = lParam != 0 ? reinterpret_cast<FigureTextRecord*>(lParam) : m_prepared;
    // a preparation serves the one rebuild that follows it, never a later one
    m_prepared = nullptr;
    m_rebuiltExpression = details;
    m_expressionRebuilt =
        code != nullptr && details != nullptr && ExpressionCode::Rebuild(*code, details->m_FirstConditionText);
    return m_expressionRebuilt ? 1 : 0;
}
