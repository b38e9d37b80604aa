/*
 * Prints recipe, trigger, message and limit blocks as numbered label and value rows, each block
 * between BeginBlock and EndBlockWithRule. Rows go out as the statements run, so statement order
 * is report order. Settings come from the records passed in, while script names, condition texts
 * and language data are asked of other components with SendToSlot, which fills a local record.
 * Both trigger block overloads go through PrintTriggerRows, which hands an enabled trigger's
 * condition to PrintTriggerCondition.
 */
#include "CRecipeTriggerSection.h"

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageParam.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "SystemSettingsFields.h"

namespace
{
constexpr CodeTextEntry kTriggerKindEntries[] = {{0, 3091}, {1, 3054}, {2, 3055}, {3, 3053},
                                                 {4, 3147}, {5, 3148}, {6, 3208}, {7, 86}};
const CodeTextTable kTriggerKindText = MakeCodeTextTable(kTriggerKindEntries, 0);
constexpr int kNoAddressText = 3167;

int Smaller(int a, int b)
{
    return a < b ? a : b;
}
constexpr int kNamedFilesText = 29091;
} // namespace

void CRecipeTriggerSection::PrintRecipeBlock(CRecipeSettings& recipes)
{
    BeginBlock(135);
    const int blockCount = static_cast<int32_t>(recipes.m_BlocksInUse);
    PrintTextIdValue(55, Decimal(blockCount), 0);
    // The count row shows the number in use, but the loop also stops at the stored records: with 5
    // in use and 3 stored it prints 3. A negative count prints none.
    const int stored = Smaller(blockCount, static_cast<int>(recipes.m_Blocks.size()));
    for (int n = 1; n <= stored; ++n)
        PrintRecipe(recipes.m_Blocks[static_cast<size_t>(n - 1)], n,
                    static_cast<int32_t>(recipes.m_ChannelsPerBlock));
    EndBlockWithRule();
}

void CRecipeTriggerSection::PrintRecipe(const CRecipeChannelRecord& block, int number, int itemCount)
{
    PrintTextLine(PrintText(69) + " " + Decimal(number), 0);
    // Named files under a text of their own: the print command's row prints 3189 for its own option.
    PrintTextIdValue(136, PrintText(block.m_FileMode == 1 ? 152 : kNamedFilesText), 1);
    // Mode 1 prints address row 139, mode 2 row 138 and mode 3 both. Any other mode reads as text
    // 154, like mode 2, but gets no address row.
    const uint32_t transfer = block.m_DeviceUseMode;
    PrintTextIdValue(137, PrintText(transfer == 1 ? 153 : transfer == 3 ? 155 : 154), 1);
    if (transfer == 2 || transfer == 3)
        PrintTextIdValue(138, AddressText(block.m_Reference2), 1);
    if (transfer == 1 || transfer == 3)
        PrintTextIdValue(139, AddressText(block.m_Reference1), 1);
    const CString itemText = PrintText(72);
    const CString separator = PrintText(3166);
    const int items = Smaller(itemCount, static_cast<int>(block.m_Items.size()));
    for (int j = 0; j < items; ++j)
    {
        const CRecipeBlockRecord& item = block.m_Items[static_cast<size_t>(j)];
        CString heading;
        // Recipes count from 1 and items from 0, so the first item of recipe 2 is headed with 2,
        // the separator and 0.
        heading.Format("%s %d%s%d", static_cast<LPCSTR>(itemText), number, static_cast<LPCSTR>(separator), j);
        PrintTextLine(heading, 0);
        // 0 means used: above 1 only the heading stays, 1 adds the row with text 78, and 0 goes on
        // to the item's details.
        if (item.m_NotUsed > 1)
            continue;
        PrintTextIdValue(76, PrintText(item.m_NotUsed == 0 ? 77 : 78), 1);
        if (item.m_NotUsed != 0)
            continue;
        PrintTextIdValue(140, item.m_Name, 1);
        PrintTextIdValue(
            141, item.m_Reference != 0 ? AddressText(item.m_Reference) : PrintText(kNoAddressText), 1);
        CString dataType;
        GetDataKindText(static_cast<int32_t>(item.m_DataType), dataType);
        PrintTextIdValue(3051, dataType, 1);
        PrintTextIdValue(142, Decimal(static_cast<int16_t>(item.m_TextCount)), 1);
        CString code;
        GetSwitchText(static_cast<int32_t>(item.m_DisplayFormat), code);
        PrintTextIdValue(3134, code, 1);
    }
}

void CRecipeTriggerSection::PrintProjectTriggerBlock(ProjectTriggerSetting& trigger)
{
    BeginBlock(183);
    PrintTriggerRows(trigger);
    EndBlockWithRule();
}

void CRecipeTriggerSection::PrintProjectTriggerBlock(SixteenEntryTable& scripts)
{
    BeginBlock(183);
    bool inUse = false;
    // PrintTriggerRows would print a "no" row for a disabled script, so only enabled ones are
    // passed on, and inUse decides on a single such row after the loop.
    for (int i = 0; i < scripts.m_Entries.GetSize(); ++i)
        if (scripts.m_Entries[i].EnableFlag() == 1)
        {
            PrintTriggerRows(scripts.m_Entries[i]);
            inUse = true;
        }
    if (!inUse)
        PrintTextIdValue(184, YesNoText(0), 0);
    EndBlockWithRule();
}

void CRecipeTriggerSection::PrintTriggerRows(ProjectTriggerSetting& trigger)
{
    PrintTextIdValue(184, YesNoText(trigger.EnableFlag()), 0);
    if (trigger.EnableFlag() != 1)
        return;
    PrintTextIdValue(185, Decimal(static_cast<int32_t>(trigger.ScriptNumber())), 0);
    DataBlockRecord script;
    // The number set here is the key the script manager gets; the name is read from the same
    // record, and only on answer 1.
    script.m_ScriptNumber = trigger.ScriptNumber();
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, Ptr(script)) == 1)
        PrintTextIdValue(20075, script.m_Name, 0);
    PrintTextIdLine(3149, 0);
    PrintTriggerCondition(trigger.m_Condition);
}

void CRecipeTriggerSection::PrintTriggerCondition(TriggerConditionSetting& condition)
{
    const auto kind = static_cast<int32_t>(condition.m_ConditionKind);
    PrintTextIdValue(3050, TextOfCode(kTriggerKindText, kind), 0);
    // Kind 0 and unknown kinds print no further data, so the kind row stands alone.
    if (kind < 1 || kind > 7)
        return;
    if (kind == 3 || kind == 6)
    {
        CString dataType;
        GetDataKindText(condition.m_ModeWord, dataType);
        PrintTextIdValue(3051, dataType, 0);
    }
    FigureTextRecord record;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, condition.ConditionHandle(), Ptr(record));
    if (kind == 3 || kind == 6)
    {
        PrintTextIdValue(3052, record.m_FirstConditionText, 0);
        return;
    }
    if (kind == 7)
    {
        PrintTextIdValue(187, record.m_FirstConditionText, 0);
        return;
    }
    CString address;
    // The size is tested first because element 0 exists only in a non-empty list; a handle without
    // a text also ends in text 3167.
    if (record.m_FirstTexts.GetSize() == 0 ||
        !AddressText(static_cast<uint32_t>(record.m_FirstTexts[0].m_Values[1]), address))
        address = PrintText(kNoAddressText);
    PrintTextIdValue(89, address, 0);
}

void CRecipeTriggerSection::PrintMessageDefaultsBlock()
{
    BeginBlock(10000);
    CMessageTextList defaults;
    // The list travels in the first message parameter here, not the last as in the other calls.
    // Without an answer the block is printed without rows.
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, Ptr(defaults), 0) != 0)
    {
        PrintTextIdValue(10001, Decimal(defaults.m_LanguageCount), 0);
        // The stored language counts from 0, so 0 is shown as 1.
        PrintTextIdValue(10002, FormatWithNumber(10005, defaults.m_DefaultLanguage + 1), 0);
        PrintTextIdValue(10003, YesNoText(static_cast<uint32_t>(defaults.m_SwitchByDevice)), 0);
        if (defaults.m_SwitchByDevice == 1)
            PrintTextIdValue(3128, AddressText(defaults.m_SwitchAddress), 0);
    }
    EndBlockWithRule();
}

void CRecipeTriggerSection::PrintLimitsBlock(ProjectSettingsBundle& bundle)
{
    using SystemSettingsFields::Limit;
    ProjectSettings& settings = bundle.m_Settings;
    BeginBlock(10500);
    PrintTextIdValue(10501, Decimal(static_cast<int16_t>(bundle.m_CellTable.m_AlarmLogEntryCount)), 0);
    // Limits are printed in the order 2, 3, 1, 0, so the index does not follow the row order.
    PrintTextIdValue(20059, Decimal(Limit(settings, 2)), 0);
    PrintTextIdValue(20060, Decimal(Limit(settings, 3)), 0);
    PrintTextIdValue(10502, Decimal(Limit(settings, 1)), 0);
    PrintTextIdValue(10503, Decimal(Limit(settings, 0)), 0);
    EndBlockWithRule();
}
