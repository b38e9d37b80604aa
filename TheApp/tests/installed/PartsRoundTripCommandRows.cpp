// The row builders of the script command and the multi-function command in the round trip of the parts'
// sheets: their General pages, their trigger page (the condition's kind, the condition the library keeps
// under its number, its note) and the comment page; and the trigger rows the other kinds share.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// A condition as the trigger page keeps it: the library checks and stores the text, and the record
// takes the number; it reads back as the text the library holds under the record's number, without
// the blank that the device manager's spacing setting puts after a device's symbol when the loaded
// screen's condition is made again from its stored address. The page's second condition goes through
// the library's second messages, with the second marker of the request.
MemberRow<PartsRecord> ConditionRow(int trigger, const char* text)
{
    const bool second = trigger == 2;
    return {second ? "m_Trigger.m_ConditionNumbers[1]" : "m_Trigger.m_ConditionNumbers[0]",
            [second, text](PartsRecord& r)
            {
                FigureTextRecord request;
                (second ? request.m_SecondConditionText : request.m_FirstConditionText) = text;
                (second ? request.m_SecondConditionMarker : request.m_FirstConditionMarker) = second ? 66 : 0;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_CHECK_CONDITION_2 : WM_TRIG_CHECK_CONDITION,
                           reinterpret_cast<WPARAM>(&r.m_Trigger), reinterpret_cast<LPARAM>(&request));
                TriggerConditionSetting kept;
                SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_STORE_CONDITION_2 : WM_TRIG_STORE_CONDITION,
                           reinterpret_cast<WPARAM>(&kept), reinterpret_cast<LPARAM>(&request));
                r.m_Trigger.m_ConditionNumbers[second ? 1 : 0] = kept.m_ConditionNumbers[second ? 1 : 0];
            },
            [second](PartsRecord& r)
            {
                CString kept;
                const uint32_t number = r.m_Trigger.m_ConditionNumbers[second ? 1 : 0];
                if (number == 0 || SendToSlot(SLOT_TRIGGER_CONDITIONS, second ? WM_TRIG_GET_TEXT_2 : WM_TRIG_GET_TEXT,
                                              number, reinterpret_cast<LPARAM>(&kept)) == 0)
                    return std::string("no condition");
                kept.Remove(' ');
                return RecordMemberRows::AsText(kept);
            },
            {}};
}
MemberRow<PartsRecord> FirstConditionRow(const char* text)
{
    return ConditionRow(1, text);
}
// A command's trigger page: "while off" (the kind the page lists second) on a bit, with a note, in the
// detail view that its extra button and the comment page's share.
PartRows CommandTriggerRows(const char* bit, std::vector<RecordMemberRows::NotStored> noDetailView)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, 5u), FirstConditionRow(bit),
            PART_ROW(PartsRecord, m_Trigger.m_Note, CString("Pump 2 off")),
            PART_ROW(PartsRecord, m_CommentFlag, 1u, std::move(noDetailView))};
}
// A trigger page's condition of the kind on a bit, with a note, where no detail view goes with it: the
// buttons' and the timer's "while on" (the kind those pages list second), and the print command's
// "while off", whose sheet has no detail view to switch.
PartRows TriggerRows(uint32_t kind, const char* bit)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_ConditionKind, kind), FirstConditionRow(bit),
            PART_ROW(PartsRecord, m_Trigger.m_Note, CString("Pump 2"))};
}
PartRows OperationTriggerRows(const char* bit)
{
    return TriggerRows(2u, bit);
}
// The Trigger page's second condition, which the Seva build's page offers the buttons, switches and
// inputs beside the first: an expression over a word of a data type of its own, or a bit's state, each
// with its note.
PartRows SecondExpressionRows(const char* expression)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_SecondConditionKind, 6u),
            PART_ROW(PartsRecord, m_Trigger.m_SecondModeWord, 3), ConditionRow(2, expression),
            PART_ROW(PartsRecord, m_Trigger.m_SecondNote, CString("Level high"))};
}
PartRows SecondBitConditionRows(const char* bit)
{
    return {PART_ROW(PartsRecord, m_Trigger.m_SecondConditionKind, 2u), ConditionRow(2, bit),
            PART_ROW(PartsRecord, m_Trigger.m_SecondNote, CString("Door shut"))};
}
// The script command's record of the current format is its kind block, name, comment and script number:
// the detail view is not stored, in any series' build, and its sheet offers none (no extra button).
const char kScriptCommandLayout[] = "the script command's screen file record, of its kind block, name, comment and script number";
const std::vector<RecordMemberRows::NotStored> kNoScriptCommandDetailView = {
    {"Seva", kScriptCommandLayout}, {"Rask", kScriptCommandLayout}, {"Tavo", kScriptCommandLayout},
    {"Lobi", kScriptCommandLayout}, {"Mivo", kScriptCommandLayout}, {"Cimo", kScriptCommandLayout},
    {"Brax", kScriptCommandLayout}};
PartRows ScriptCommandRows()
{
    return Join({CommentRows(), CommandTriggerRows("X0220", kNoScriptCommandDetailView), {
        PART_ROW(ScriptCommandRecord, m_KindName, CString("RunMix")),
        PART_ROW(ScriptCommandRecord, m_ScriptNumber, 7)}});
}
template <class Kind>
ActionRow Action(std::function<void(Kind&)> set, std::function<std::string(Kind&)> read)
{
    return {Kind().m_TypeCode, [set](PartsRecord& r) { set(static_cast<Kind&>(r)); },
            [read](PartsRecord& r) { return read(static_cast<Kind&>(r)); }};
}
std::string Text(uint32_t value)
{
    return std::to_string(value);
}
// A print action, which a series without printing leaves out of the list when the part is copied.
ActionRow PrintAction()
{
    return Action<PrintCommandRecord>([](PrintCommandRecord& print) { print.m_PrintSettings = {2u, 0u, 1u}; },
                                      [](PrintCommandRecord& print)
                                      { return "print " + RecordMemberRows::AsText(print.m_PrintSettings); });
}
// One action of each kind but print that the list offers, each with a name and its dialog's members.
std::vector<ActionRow> FiveActions(const char* bitAddress)
{
    using RecordMemberRows::AddressName;
    using RecordMemberRows::RegisteredAddress;
    return {
        Action<BitCommandRecord>(
            [bitAddress](BitCommandRecord& bit)
            {
                bit.m_TargetAddress = RegisteredAddress(bitAddress);
                bit.m_PartsOption1 = 1;
            },
            [](BitCommandRecord& bit) { return AddressName(bit.m_TargetAddress) + " " + Text(bit.m_PartsOption1); }),
        Action<WordCommandRecord>(
            [](WordCommandRecord& word)
            {
                word.m_TargetAddress = RegisteredAddress("D00232");
                word.m_PartsOption1 = 6;
                word.m_WriteMode = 1;
                word.m_ValueAddress = RegisteredAddress("D00234");
            },
            [](WordCommandRecord& word)
            {
                return AddressName(word.m_TargetAddress) + " " + Text(word.m_PartsOption1) + " " +
                       Text(word.m_WriteMode) + " " + AddressName(word.m_ValueAddress);
            }),
        Action<ScreenCommandRecord>(
            [](ScreenCommandRecord& screen)
            {
                screen.m_ScreenAction = 2;
                screen.m_ScreenNumber = 8;
                screen.m_Left = 40;
            },
            [](ScreenCommandRecord& screen)
            {
                return "screen " + Text(screen.m_ScreenAction) + " " + Text(screen.m_ScreenNumber) + " at " +
                       Text(screen.m_Left);
            }),
        Action<KeyButtonRecord>(
            [](KeyButtonRecord& key)
            {
                key.m_KeyCode = 0xFFB2;
                key.KeyArgument() = 4;
                key.m_TextKind = 2;
            },
            [](KeyButtonRecord& key)
            {
                return "key " + std::to_string(key.m_KeyCode) + " " + std::to_string(key.KeyArgument()) + " " +
                       std::to_string(key.m_TextKind);
            }),
        Action<ScriptCommandRecord>([](ScriptCommandRecord& script) { script.m_ScriptNumber = 9; },
                                    [](ScriptCommandRecord& script) { return "script " + std::to_string(script.m_ScriptNumber); }),
    };
}
// Actions with what their dialogs edit beyond the first rows: a word action writing a constant of
// another data type, one copying from an address with its counts and both extension addresses, a bit
// action copying words from an address, one resetting a count of bits, a screen action taking its
// screen and place from addresses (each field where its operation offers it).
std::vector<ActionRow> DetailActions(const char* wordAddress)
{
    using RecordMemberRows::AddressName;
    using RecordMemberRows::RegisteredAddress;
    std::vector<ActionRow> actions = {
        Action<WordCommandRecord>(
            [wordAddress](WordCommandRecord& word)
            {
                word.m_TargetAddress = RegisteredAddress(wordAddress);
                word.m_DataType = 1;
                word.SetFirstValue(-42.0);
            },
            [](WordCommandRecord& word)
            {
                return AddressName(word.m_TargetAddress) + " type " + Text(static_cast<uint32_t>(word.m_DataType)) +
                       " " + RecordMemberRows::AsText(word.FirstValue());
            }),
        Action<WordCommandRecord>(
            [](WordCommandRecord& word)
            {
                word.m_TargetAddress = RegisteredAddress("D00276");
                word.m_PartsOption1 = 5;
                word.m_ValueAddress = RegisteredAddress("D00274");
                word.m_FirstExtraAddressFlag = 1;
                word.m_FirstExtraAddress = RegisteredAddress("D00662");
                word.m_SecondExtraAddressFlag = 1;
                word.m_SecondExtraAddress = RegisteredAddress("D00664");
                word.m_Kind5RepeatCount = 2;
                word.m_Kind0RepeatCount = 3;
            },
            [](WordCommandRecord& word)
            {
                return AddressName(word.m_TargetAddress) + " " + Text(word.m_PartsOption1) + " from " +
                       AddressName(word.m_ValueAddress) + " counts " + Text(word.m_Kind5RepeatCount) + " " +
                       Text(word.m_Kind0RepeatCount) + " extra " +
                       Text(static_cast<uint32_t>(word.m_FirstExtraAddressFlag)) + " " +
                       AddressName(word.m_FirstExtraAddress) + " " +
                       Text(static_cast<uint32_t>(word.m_SecondExtraAddressFlag)) + " " +
                       AddressName(word.m_SecondExtraAddress);
            }),
        Action<BitCommandRecord>(
            [](BitCommandRecord& bit)
            {
                bit.m_TargetAddress = RegisteredAddress("X0264");
                bit.m_PartsOption1 = 1;
                bit.m_SecondCount = 3;
            },
            [](BitCommandRecord& bit)
            {
                return AddressName(bit.m_TargetAddress) + " " + Text(bit.m_PartsOption1) + " bits " +
                       Text(bit.m_SecondCount);
            }),
        Action<BitCommandRecord>(
            [](BitCommandRecord& bit)
            {
                bit.m_TargetAddress = RegisteredAddress("X0262");
                bit.m_PartsOption1 = 5;
                bit.m_SourceAddress = RegisteredAddress("D00666");
                bit.m_SourceWordCount = 4;
            },
            [](BitCommandRecord& bit)
            {
                return AddressName(bit.m_TargetAddress) + " " + Text(bit.m_PartsOption1) + " from " +
                       AddressName(bit.m_SourceAddress) + " " + Text(bit.m_SourceWordCount);
            }),
        Action<ScreenCommandRecord>(
            [](ScreenCommandRecord& screen)
            {
                screen.m_ScreenAction = 2;
                screen.m_UseAddressA = 1;
                screen.m_AddressA = RegisteredAddress("D00668");
                screen.m_UseAddressesB = 1;
                screen.m_AddressB1 = RegisteredAddress("D00670");
                screen.m_AddressB2 = RegisteredAddress("D00672");
            },
            [](ScreenCommandRecord& screen)
            {
                return "screen " + Text(screen.m_ScreenAction) + " from " + Text(screen.m_UseAddressA) + " " +
                       AddressName(screen.m_AddressA) + " at " + Text(screen.m_UseAddressesB) + " " +
                       AddressName(screen.m_AddressB1) + " " + AddressName(screen.m_AddressB2);
            }),
    };
    // each left by its dialog in the detail view
    for (ActionRow& action : actions)
        action.set = [set = action.set](PartsRecord& r)
        {
            set(r);
            r.m_CommentFlag = 1;
        };
    return actions;
}
// The action list of a multi-function part as its General page leaves it: each action made by the
// kind's factory, named as the list names a new action and given its dialog's values; read back as
// each action's kind, name and values. The multi button's screen file keeps one name for the part and
// its first action, so its page's OK names the first action as the part (the part's name row comes
// before this one); the multi-function command's first action keeps a name of its own.
MemberRow<PartsRecord> ActionListRow(std::vector<ActionRow> actions)
{
    auto actionsOf = [](PartsRecord& r) -> SubOperationList&
    {
        if (r.m_TypeCode == TYPE_MULTI_BUTTON)
            return static_cast<MultiButtonRecord&>(r).m_SubOperations;
        return static_cast<MultiFunctionCommandRecord&>(r).m_SubOperations;
    };
    return {"m_SubOperations",
            [actions, actionsOf](PartsRecord& r)
            {
                SubOperationList& list = actionsOf(r);
                list.DeleteAll();
                for (size_t i = 0; i < actions.size(); ++i)
                {
                    auto* action = static_cast<PartsRecord*>(KindRecordFactory::Create(actions[i].typeCode).release());
                    action->m_KindName.Format("Action%u", static_cast<unsigned>(i + 1));
                    if (i == 0 && r.m_TypeCode == TYPE_MULTI_BUTTON)
                        action->m_KindName = r.m_KindName;
                    actions[i].set(*action);
                    list.Add(action);
                }
            },
            [actions, actionsOf](PartsRecord& r)
            {
                SubOperationList& list = actionsOf(r);
                std::string shown;
                for (int i = 0; i < list.GetSize(); ++i)
                {
                    PartsRecord& action = *list.GetAt(i);
                    shown += (shown.empty() ? "" : ", ") + std::to_string(action.m_TypeCode);
                    shown += " " + RecordMemberRows::AsText(action.m_KindName);
                    for (const ActionRow& row : actions)
                        if (row.typeCode == action.m_TypeCode)
                            shown += " " + row.read(action);
                }
                return shown.empty() ? std::string("no action") : shown;
            },
            {}};
}
// The kind a multi-function part's General page offers for a new action is what its Add makes next: a
// choice of the page's visit, which starts from the first kind whenever the page is shown, not a part's
// setting. The page's OK leaves it in the record, and no file of any series keeps it: the command's
// record is its head, its name and its member commands, the multi button's its head, name and members.
const char kMultiFunctionCommandLayout[] =
    "the multi-function command's screen file record, of its head, name and commands: the kind is the "
    "page's working choice";
const std::vector<RecordMemberRows::NotStored> kNoDefaultActionKind = {
    {"Seva", kMultiFunctionCommandLayout}, {"Rask", kMultiFunctionCommandLayout},
    {"Tavo", kMultiFunctionCommandLayout}, {"Lobi", kMultiFunctionCommandLayout},
    {"Mivo", kMultiFunctionCommandLayout}, {"Cimo", kMultiFunctionCommandLayout},
    {"Brax", kMultiFunctionCommandLayout}};
const char kMultiButtonLayout[] =
    "the multi button's screen file record, of its head, name and members: the kind is the page's "
    "working choice";
const std::vector<RecordMemberRows::NotStored> kNoMultiButtonDefaultActionKind = {
    {"Seva", kMultiButtonLayout}, {"Rask", kMultiButtonLayout}, {"Tavo", kMultiButtonLayout},
    {"Lobi", kMultiButtonLayout}, {"Mivo", kMultiButtonLayout}, {"Cimo", kMultiButtonLayout},
    {"Brax", kMultiButtonLayout}};
PartRows MultiFunctionCommandRows()
{
    return Join({CommentRows(), CommandTriggerRows("X0240"), {
        PART_ROW(MultiFunctionCommandRecord, m_KindName, CString("Batch")),
        PART_ROW(MultiFunctionCommandRecord, m_DefaultSubKind, uint32_t{TYPE_SCREEN_COMMAND}, kNoDefaultActionKind),
        ActionListRow(FiveActions("X0230"))}});
}
} // namespace InstalledPartsRoundTripTests
