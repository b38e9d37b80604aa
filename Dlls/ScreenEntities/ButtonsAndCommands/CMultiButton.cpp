#include "ButtonsAndCommands/CMultiButton.h"

#include "ButtonsAndCommands/ActionConversion.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace
{
uint32_t& CommonAddress(PartsRecord& r)
{
    return r.m_ReferenceHandle;
}
uint32_t& CommonAddressMode(PartsRecord& r)
{
    return r.m_InputFlag;
}
} // namespace

PartAddressSet CMultiButton::AddressSet(MultiButtonRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    return set;
}

int CMultiButton::RegisterActions(MultiButtonRecord& record)
{
    CActionList actions = ActionsOf(record);
    const int addresses = actions.RegisterAddresses(record);
    const int scripts = actions.RegisterScripts(record);
    return addresses != 0 && scripts != 0;
}

int CMultiButton::ReleaseActions(MultiButtonRecord& record)
{
    CActionList actions = ActionsOf(record);
    const int addresses = actions.ReleaseAddresses(record);
    const int scripts = actions.ReleaseScripts(record);
    return addresses != 0 && scripts != 0;
}

int CMultiButton::RegisterReferences()
{
    const int own = CRecordPart::RegisterReferences();
    return RegisterActions(m_record) != 0 && own != 0;
}

int CMultiButton::ReleaseReferences()
{
    const int own = CRecordPart::ReleaseReferences();
    return ReleaseActions(m_record) != 0 && own != 0;
}

// The refresh of every use: the button's own addresses and conditions, then its actions' addresses.
int CMultiButton::Recalculate(int first, int second)
{
    const int own = CRecordPart::Recalculate(first, second);
    return ActionsOf(m_record).RefreshAddresses(m_record) != 0 && own != 0;
}

// The refresh of every script use: the script actions' uses, in the button's name.
int CMultiButton::Prepare(int, int)
{
    return ActionsOf(m_record).RefreshScripts(m_record);
}

// The new record's script actions take the numbers the script manager answers.
void CMultiButton::MoveKindReferences(MultiButtonRecord& oldRecord, MultiButtonRecord& newRecord)
{
    CActionList next = ActionsOf(newRecord);
    ActionsOf(oldRecord).MoveUsesTo(next, oldRecord, newRecord);
}

// What the record may not bring along is left out before anything moves.
int CMultiButton::SetRecord(DataRecord* record)
{
    const auto* given = dynamic_cast<MultiButtonRecord*>(record);
    if (given == nullptr)
        return 0;
    MultiButtonRecord admitted(*given);
    CActionList(admitted.m_SubOperations).AdmitFromRecord();
    return CRecordPart::SetRecord(&admitted);
}

// The actions are validated before the button's own addresses, and advanced before anything is
// registered; a refusal leaves the button as it was.
int CMultiButton::RefreshFromRecord(int code, DataRecord* record)
{
    const auto* given = dynamic_cast<MultiButtonRecord*>(record);
    if ((code != 3 && code != 159) || given == nullptr)
        return 0;
    IncrementSettings settings;
    if (ReadIncrementSettings(&settings) == 0)
        return 0;
    MultiButtonRecord next(*given);
    CActionList actions = ActionsOf(next);
    actions.AdmitFromRecord();
    if (actions.ValidateAddresses(settings.m_AddressIncrement) != 1)
        return 0;
    if (code == 3 || next.m_Operation == 1)
        actions.AdvanceAddresses(settings);
    return CRecordPart::RefreshFromRecord(code, &next);
}

int CMultiButton::CollectReferences(AddressHandleMap* handles)
{
    if (handles == nullptr)
        return 0;
    const int own = CRecordPart::CollectReferences(handles);
    const int actions = ActionsOf(m_record).RemapAddresses(*handles);
    return own != 0 || actions != 0;
}

// The common address counts only where the panel reads it.
void CMultiButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    CheckCommonAddress(CommonAddressMode(m_record), CommonAddress(m_record), check, problem);
}

// The actions come after the conditions; they count their problems under this button's name.
void CMultiButton::CheckAfterConditions(ObjectListsRecord& check, int32_t& problem)
{
    if (!ActionsOf(m_record).Check(NOTIFY_CHECK_OBJECT, check, m_record))
        problem = 1;
}

int CMultiButton::Query(int code, void* data)
{
    if (code == kQueryTextFromMessages)
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    if (code == kQueryExtended)
        return AnswerExtendedSettings(m_record, data);
    if (code != kQueryObjectInfo)
        return QueryPartInfo(m_record, code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    FillPartTexts(info, nullptr);
    ActionsOf(m_record).FillFirstActionTexts(info);
    return 1;
}

int CMultiButton::Draw(CDC* dc, EditorViewOptions* options)
{
    uint32_t label = 0;
    const bool isAddress = ActionsOf(m_record).FirstActionLabel(label);
    return DrawButton(dc, options, ShowsOnState(), label, isAddress ? FALSE : TRUE);
}

// The button replacing another turns the old button's operation into its last action and takes
// the old button's settings; its place and its other actions stay its own.
int CMultiButton::ApplyRecordSettings(DataRecord* record)
{
    auto* old = dynamic_cast<PartsRecord*>(record);
    if (old == nullptr)
        return 0;
    MultiButtonRecord kept(m_record);
    MultiButtonRecord next(m_record);
    const int32_t kind = old->m_TypeCode;
    const bool bitOrWord = kind == TYPE_BIT_BUTTON || kind == TYPE_WORD_BUTTON;
    if (bitOrWord && PartFields::PartsOption1(*old) == 3)
        PartFields::PartsOption1(next) = 3;
    else if (bitOrWord || kind == TYPE_SCREEN_BUTTON || kind == TYPE_KEY_BUTTON || kind == TYPE_PRINT_BUTTON)
        PartFields::PartsOption1(next) = 2;
    if (PartsRecord* action = ActionConversion::FromButton(*old))
        next.m_SubOperations.Add(action);
    ActionConversion::TakeOwnerSettings(next, *old);
    const int answer = ApplyDesignChange(kept, next);
    if (answer == 0)
        return 0;
    m_record = next;
    ApplyMinimumSize(m_record, 40);
    return answer;
}
