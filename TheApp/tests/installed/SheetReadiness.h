// A part placed as the tool places it, with what its sheet's OK asks for before it takes the sheet: the
// addresses its General page asks for, set as the user has typed them, and the conditions typed on the
// pages that ask for them. The installed sheet tests open such a part's sheet and close it with OK.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "DialogDriver.h"
#include "RecordMemberRows.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace SheetReadiness
{
using RecordMemberRows::RegisteredAddress;

// The one bit action the General page of a part of actions asks for, added as the page's Add adds it.
template <class Record> void GiveOneBitAction(PartsRecord& r, const char* address)
{
    auto& part = static_cast<Record&>(r);
    part.m_SubOperations.DeleteAll();
    auto* action = static_cast<BitCommandRecord*>(KindRecordFactory::Create(TYPE_BIT_COMMAND).release());
    action->m_KindName = part.m_KindName;
    action->m_TargetAddress = RegisteredAddress(address);
    part.m_SubOperations.Add(action);
}

// The address each kind's General page asks for before its sheet's OK, as the user has typed it.
inline const struct
{
    int32_t typeCode;
    void (*ready)(PartsRecord&);
} kAddressedKinds[] = {
    {TYPE_NUM_INPUT,
     [](PartsRecord& r) { static_cast<NumInputRecord&>(r).Address3004() = RegisteredAddress("D00800"); }},
    {TYPE_CHR_INPUT,
     [](PartsRecord& r)
     {
         auto& input = static_cast<ChrInputRecord&>(r);
         input.m_CharacterAddress = RegisteredAddress("D00801");
         input.m_KeypadKind = 1; // no keypad screen, which the page would offer to make
     }},
    {TYPE_NUM_DISPLAY, [](PartsRecord& r)
     { static_cast<NumDisplayRecord&>(r).m_DisplayAddress = RegisteredAddress("D00802"); }},
    {TYPE_MESSAGE_SWITCH,
     [](PartsRecord& r)
     {
         auto& part = static_cast<MessageSwitchRecord&>(r);
         part.m_Address = RegisteredAddress("D00803");
         part.m_Entries.RemoveAll();
         TextBlockRecord first;
         first.m_Text = "Stopped";
         part.m_Entries.Add(first);
     }},
    {TYPE_BIT_BUTTON,
     [](PartsRecord& r)
     {
         auto& button = static_cast<BitButtonRecord&>(r);
         button.m_TargetAddress = RegisteredAddress("Y0702");
         button.m_ReferenceHandle = RegisteredAddress("X0701"); // the lamp's, which follows a bit
     }},
    {TYPE_KEY_BUTTON, [](PartsRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 13; }},
    {TYPE_TREND_CHART,
     [](PartsRecord& r)
     {
         // the detail view, whose control bits bring the date and time cursor page
         auto& chart = static_cast<TrendChartRecord&>(r);
         chart.m_CommentFlag = 1;
         chart.ControlAddressesEnabled() = 1;
         for (int i = 0; i < 3; ++i)
             chart.ControlAddress(i) = RegisteredAddress(i == 0 ? "Y0707" : i == 1 ? "Y0710" : "Y0711");
         chart.DateTimeCursorPageShown() = 1;
         chart.CursorAddress() = RegisteredAddress("D00809"); // the cursor page asks for its address
         // a chart of logged data draws at least one pen: the first row takes channel 1's first item
         chart.m_Pens.RemoveAll();
         TrendPenEntry pen;
         pen.ChannelNumber() = 1;
         pen.ItemNumber() = 1;
         chart.m_Pens.Add(pen);
     }},
    {TYPE_MULTI_BUTTON, [](PartsRecord& r) { GiveOneBitAction<MultiButtonRecord>(r, "Y0706"); }},
    // the one bar, sector and action the graphs' and the command's General pages ask for, as their
    // lists' Add leaves them
    {TYPE_BAR_GRAPH,
     [](PartsRecord& r)
     {
         auto& graph = static_cast<BarGraphRecord&>(r);
         graph.m_Bars.RemoveAll();
         graph.m_Bars.Add({RegisteredAddress("D00810"), 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu, 0u});
         graph.m_BarCount = 1;
     }},
    {TYPE_PIE_CHART,
     [](PartsRecord& r)
     {
         auto& chart = static_cast<PieChartRecord&>(r);
         chart.m_Sectors.RemoveAll();
         PieSectorEntry sector;
         sector.m_Values = {RegisteredAddress("D00811"), 0x0000FFu, 0x00FF00u, 0u};
         chart.m_Sectors.Add(sector);
     }},
    {TYPE_MULTI_FUNCTION_COMMAND,
     [](PartsRecord& r) { GiveOneBitAction<MultiFunctionCommandRecord>(r, "Y0712"); }},
    {TYPE_SELECTOR_SWITCH,
     [](PartsRecord& r)
     {
         auto& selector = static_cast<SelectorSwitchRecord&>(r);
         selector.m_Positions.RemoveAll();
         for (const char* address : {"Y0700", "Y0701"})
         {
             StateTextRecord position;
             position.m_Address = RegisteredAddress(address);
             position.m_Text = address;
             selector.m_Positions.Add(position);
         }
     }},
};

// What a sheet asks for before its OK, typed on the page that asks for it as a user types it: the
// pilot lamp's condition on its Trigger page, the multi-state lamp's word on its General page, the
// word button's destination and the bit its lamp follows.
inline const struct
{
    int32_t typeCode;
    const char* page;
    int edit;
    const char* text;
} kConditionPages[] = {
    {TYPE_LAMP, "CTriggerConditionPPage", IDC_TRIG_FIRST_CONDITION, "X0703"},
    {TYPE_MULTI_LAMP, "CMultiStateLampGeneralPPage", IDC_MLAMP_ADDRESS, "D00804"},
    {TYPE_WORD_BUTTON, "CWordButtonGeneralPPage", IDC_WORD_DESTINATION, "D00805"},
    {TYPE_WORD_BUTTON, "CWordButtonGeneralPPage", IDC_WORD_LAMP_EDIT, "X0705"},
};

// A part of the kind placed on the screen of the owner key as the tool places it, and given the
// addresses its page asks for: its reference, 0 when it was not placed. The index spreads the parts
// within the smallest panel's 320 x 240, overlapping where there are many.
inline uint32_t PlaceReady(int32_t typeCode, uint32_t ownerKey, int index)
{
    std::unique_ptr<ScreenObjectRecord> placed = KindRecordFactory::Create(typeCode);
    auto* parts = dynamic_cast<PartsRecord*>(placed.get());
    if (parts == nullptr)
        return 0;
    parts->m_OwnerKey = ownerKey;
    const int left = 10 + (index % 4) * 70;
    const int top = 10 + (index / 4 % 4) * 50;
    parts->m_StartPoint = CPoint(left, top);
    parts->m_EndPoint = CPoint(left + 59, top + 39);
    CObjectGroupItem item(0, 1 << 16, CString());
    ObjectPacket packet(parts, &item);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(typeCode),
                   reinterpret_cast<LPARAM>(&packet)) != 1)
        return 0;
    const uint32_t reference = item.GetReference();
    for (const auto& kind : kAddressedKinds)
    {
        if (kind.typeCode != typeCode)
            continue;
        std::unique_ptr<ScreenObjectRecord> edited = KindRecordFactory::Create(typeCode);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(edited.get())) !=
            1)
            return 0;
        kind.ready(static_cast<PartsRecord&>(*edited));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, reinterpret_cast<LPARAM>(edited.get()));
    }
    return reference;
}

// The conditions the kind's sheet asks for, typed on their pages.
inline void FillConditions(CPropertySheet& sheet, int32_t typeCode)
{
    for (const auto& kind : kConditionPages)
        if (kind.typeCode == typeCode && DialogDriver::ShowPageOfClass(sheet, kind.page))
            DialogDriver::FillActivePage(sheet, kind.edit, kind.text);
}

// The part's sheet run on its record through the installed dialog library, the action given the sheet
// (after the conditions, where the sheet is to close with OK), then the button pressed; the sheet's
// answer, and on IDOK the record applied to the part as the editor applies it. -1 when the part has no
// record.
inline INT_PTR RunPartSheet(DialogDriver& dialogs, int32_t typeCode, uint32_t reference, int button,
                            const std::function<void(CPropertySheet&)>& action)
{
    std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(typeCode);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(record.get())) != 1)
        return -1;
    dialogs.QueueSheet(
        [&](CPropertySheet& sheet)
        {
            if (button == IDOK)
                FillConditions(sheet, typeCode);
            action(sheet);
            DialogDriver::PressSheetButton(sheet, button);
        });
    const INT_PTR answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PARTS_OBJECT_PSHEET,
                                      reinterpret_cast<LPARAM>(record.get()));
    if (answer == IDOK)
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, reinterpret_cast<LPARAM>(record.get()));
    return answer;
}
} // namespace SheetReadiness
