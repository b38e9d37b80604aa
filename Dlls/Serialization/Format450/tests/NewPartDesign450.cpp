/*
 * Gives a part record the library design that a newly made part of its kind shows. A table pairs
 * each part kind with its first design's number, its size where the record stores one, and a
 * function that writes them into the right block. TakeFirstDesign looks the record's kind up and
 * runs that function. TakeNewPartDesign does this first and then, for meters and the numeric and
 * character inputs, asks the representation manager for the default design's attributes and passes
 * them to TakeDesignLists. That second step needs a window in the representation slot that answers
 * 1 to both messages.
 */
#include "NewPartDesign450.h"

#include <iterator>
#include <memory>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Documents/CRecordFactory.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/GroupMembers.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace golden450
{
namespace
{
// The first designs of the installation's libraries: the plain designs are numbered from 1, the
// complex designs of the selector switch, the potentiometer and the alarm parts have numbers of their
// own.
constexpr uint16_t kFirstPlainDesign = 1;
constexpr uint16_t kFirstSelectorDesign = 50;
constexpr uint16_t kFirstPotentioDesign = 60;
constexpr uint16_t kFirstAlarmListDesign = 20;
constexpr uint16_t kFirstAlarmLogDesign = 30;
// Every first plain design is 40 by 24 dots.
constexpr uint16_t kPlainWidth = 40;
constexpr uint16_t kPlainHeight = 24;

// A new button draws its library design: the fresh block's plain bit is off.
void StoreButtonDesign(CPartFileRecord& record, const NewPartDesign& kind)
{
    // Only bit 0 is cleared and the block's other bits stay: 0x05 becomes 0x04.
    constexpr uint8_t kPlainDesignBit = 0x01;
    // The cast is unchecked. It holds because the table pairs this function with button kinds
    // alone, and the multi button's function tests its member's type before calling.
    auto& button = static_cast<CButtonFileRecord&>(record);
    button.m_ButtonDesign.m_DesignNumber1 = button.m_ButtonDesign.m_DesignNumber2 = kind.firstDesign;
    button.m_ButtonDesign.m_DesignBits &= static_cast<uint8_t>(~kPlainDesignBit);
    // The geometry keeps the last dot's position rather than the size, so 40 by 24 is stored as 39
    // and 23, while the scaled size below keeps 40 and 24. A width or height of 0 would wrap to
    // 65535, so a row that uses this function must give a real size.
    button.m_ButtonGeometry.m_Width = static_cast<uint16_t>(kind.width - 1);
    button.m_ButtonGeometry.m_Height = static_cast<uint16_t>(kind.height - 1);
    button.m_ButtonDesign.m_ScaledWidth = kind.width;
    button.m_ButtonDesign.m_ScaledHeight = kind.height;
}

// Unlike a button, a lamp stores the size as it is, without taking 1 off. Both design values get
// the same number, so the lamp's two values name one design.
void StoreLampDesign(CPartFileRecord& record, const NewPartDesign& kind)
{
    auto& lamp = static_cast<CLampFileRecord&>(record);
    lamp.m_State.m_DesignValue1 = lamp.m_State.m_DesignValue2 = kind.firstDesign;
    lamp.m_State.m_Width = kind.width;
    lamp.m_State.m_Height = kind.height;
}

// The kinds that keep the number in one word of one block of their record, and those whose block holds
// the design's size beside it.
template <class Record, class Block, class Word, Block Record::*kBlock, Word Block::*kWord>
void StoreNumber(CPartFileRecord& record, const NewPartDesign& kind)
{
    (static_cast<Record&>(record).*kBlock).*kWord = static_cast<Word>(kind.firstDesign);
}

// Writes the number through StoreNumber, then the size into the same block. The block's own field
// types decide the casts, so blocks with signed and unsigned sizes can share this code. A table
// row that uses it must carry a size, because a row's 0 by 0 would be written over the block's
// width and height.
template <class Record, class Block, class Word, Block Record::*kBlock, Word Block::*kWord>
void StoreNumberAndSize(CPartFileRecord& record, const NewPartDesign& kind)
{
    StoreNumber<Record, Block, Word, kBlock, kWord>(record, kind);
    Block& block = static_cast<Record&>(record).*kBlock;
    block.m_Width = static_cast<decltype(block.m_Width)>(kind.width);
    block.m_Height = static_cast<decltype(block.m_Height)>(kind.height);
}

using StoreDesign = void (*)(CPartFileRecord&, const NewPartDesign&);
// Each of these constants fixes one record, block and word at compile time and leaves a plain
// function pointer that the table can hold. A new kind with this simple layout needs only another
// constant and a row.
constexpr StoreDesign StoreSelectorDesign =
    StoreNumber<CSelectorSwitchFileRecord, SelectorKindBlock, uint16_t, &CSelectorSwitchFileRecord::m_Kind,
                &SelectorKindBlock::m_NumberValue>;
constexpr StoreDesign StorePotentioDesign =
    StoreNumber<CPotentioMeterFileRecord, PotentioKindBlock, uint16_t, &CPotentioMeterFileRecord::m_Kind,
                &PotentioKindBlock::m_DesignNumber>;
constexpr StoreDesign StoreNumInputDesign =
    StoreNumber<CNumInputFileRecord, PartFieldBlock, uint16_t, &CNumInputFileRecord::m_Field,
                &PartFieldBlock::m_DesignWord>;
constexpr StoreDesign StoreChrInputDesign =
    StoreNumber<CChrInputFileRecord, PartFieldBlock, uint16_t, &CChrInputFileRecord::m_Field,
                &PartFieldBlock::m_DesignWord>;
constexpr StoreDesign StoreNumDisplayDesign =
    StoreNumber<CNumDisplayFileRecord, PartFieldBlock, uint16_t, &CNumDisplayFileRecord::m_Field,
                &PartFieldBlock::m_DesignWord>;
// The word type must be the field's exact type, as a pointer to an int16_t member does not convert
// to one for uint16_t; the meter's design word is signed where the inputs' word is unsigned.
constexpr StoreDesign StoreMeterDesign =
    StoreNumber<CMeterFileRecord, MeterDesignBlock, int16_t, &CMeterFileRecord::m_Design,
                &MeterDesignBlock::m_DesignWord>;
constexpr StoreDesign StoreMessageDisplayDesign =
    StoreNumberAndSize<CMessageDisplayFileRecord, MessageDisplayBody, int16_t,
                       &CMessageDisplayFileRecord::m_Body, &MessageDisplayBody::m_DesignWord>;
constexpr StoreDesign StoreMessageSwitchDesign =
    StoreNumberAndSize<CMessageSwitchFileRecord, MessageSwitchBody, int16_t,
                       &CMessageSwitchFileRecord::m_Body, &MessageSwitchBody::m_DesignWord>;
constexpr StoreDesign StoreBarGraphDesign =
    StoreNumberAndSize<CBarGraphFileRecord, BarGraphDesignBlock, int16_t, &CBarGraphFileRecord::m_Design,
                       &BarGraphDesignBlock::m_DesignValue>;
constexpr StoreDesign StoreTrendChartDesign =
    StoreNumberAndSize<CTrendChartFileRecord, TrendDesignSize, uint16_t, &CTrendChartFileRecord::m_Design,
                       &TrendDesignSize::m_DesignWord>;
constexpr StoreDesign StorePieChartDesign =
    StoreNumberAndSize<CPieChartFileRecord, PieDesignBlock, uint16_t, &CPieChartFileRecord::m_Design,
                       &PieDesignBlock::m_DesignValue>;
constexpr StoreDesign StoreCalendarDesign =
    StoreNumberAndSize<CCalendarFileRecord, PartFieldBlock, uint16_t, &CCalendarFileRecord::m_Design,
                       &PartFieldBlock::m_DesignWord>;

// The alarm parts store the design's number with the display's settings, and with the design's layers
// the number of its list layer, as the representation manager gives the layer's attributes (the list
// layer both first designs name).
constexpr uint16_t kFirstDesignsListLayer = 901;

void StoreAlarmListDesign(CPartFileRecord& record, const NewPartDesign& kind)
{
    auto& list = static_cast<CAlarmListDisplayFileRecord&>(record);
    list.m_Display.m_DesignNumber = static_cast<int16_t>(kind.firstDesign);
    list.m_Design.m_DesignValue = kFirstDesignsListLayer;
}

void StoreAlarmLogDesign(CPartFileRecord& record, const NewPartDesign& kind)
{
    auto& log = static_cast<CAlarmLogFileRecord&>(record);
    log.m_Display.m_DesignNumber = static_cast<int16_t>(kind.firstDesign);
    log.m_Design.m_DesignValue = kFirstDesignsListLayer;
}

// A multi button shows its first member's button face, a button of the button library.
void StoreMultiButtonDesign(CPartFileRecord& record, const NewPartDesign& kind)
{
    // The design goes to the first member alone; the other members keep what they have. With no
    // members, or a first member that is not a button, nothing is stored, and the type test is
    // what makes the unchecked cast in StoreButtonDesign valid.
    auto& group = static_cast<CMultiButtonFileRecord&>(record);
    const auto& members = group.Members().Records();
    if (!members.empty() && dynamic_cast<CButtonFileRecord*>(members.front()) != nullptr)
        StoreButtonDesign(*members.front(), kind);
}

// Each row holds the kind code, the first design's number, its width and height, and the storing
// function. A size of 0 by 0 marks a kind whose function ignores the size. The function must
// belong to the row's kind, since it casts the record without a check.
const NewPartDesign kNewPartDesigns[] = {
    {TYPE_BIT_BUTTON, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreButtonDesign},
    {TYPE_WORD_BUTTON, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreButtonDesign},
    {TYPE_SCREEN_BUTTON, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreButtonDesign},
    {TYPE_KEY_BUTTON, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreButtonDesign},
    {TYPE_SELECTOR_SWITCH, kFirstSelectorDesign, 0, 0, StoreSelectorDesign},
    {TYPE_POTENTIO_METER, kFirstPotentioDesign, 0, 0, StorePotentioDesign},
    {TYPE_NUM_INPUT, kFirstPlainDesign, 0, 0, StoreNumInputDesign},
    {TYPE_CHR_INPUT, kFirstPlainDesign, 0, 0, StoreChrInputDesign},
    {TYPE_LAMP, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreLampDesign},
    {TYPE_MESSAGE_DISPLAY, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreMessageDisplayDesign},
    {TYPE_MESSAGE_SWITCH, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreMessageSwitchDesign},
    {TYPE_ALARM_LIST_DISPLAY, kFirstAlarmListDesign, 0, 0, StoreAlarmListDesign},
    {TYPE_ALARM_LOG, kFirstAlarmLogDesign, 0, 0, StoreAlarmLogDesign},
    {TYPE_NUM_DISPLAY, kFirstNumDisplayDesign, 0, 0, StoreNumDisplayDesign},
    {TYPE_BAR_GRAPH, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreBarGraphDesign},
    {TYPE_TREND_CHART, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreTrendChartDesign},
    {TYPE_PIE_CHART, kFirstPlainDesign, kPlainWidth, kPlainHeight, StorePieChartDesign},
    {TYPE_METER, kFirstPlainDesign, 0, 0, StoreMeterDesign},
    {TYPE_CALENDAR, kFirstNumDisplayDesign, kPlainWidth, kPlainHeight, StoreCalendarDesign},
    {TYPE_MULTI_BUTTON, kFirstPlainDesign, kPlainWidth, kPlainHeight, StoreMultiButtonDesign},
};
} // namespace

// The table lives as long as the program, so callers may keep the pointer; it carries no end mark
// and has to be walked with NewPartDesignCount.
const NewPartDesign* NewPartDesigns()
{
    return kNewPartDesigns;
}

size_t NewPartDesignCount()
{
    return std::size(kNewPartDesigns);
}

// A kind without a row leaves the record unchanged. The search does not stop at a match, so of two
// rows with the same code the later would overwrite the earlier.
void TakeFirstDesign(CPartFileRecord& record)
{
    for (const NewPartDesign& kind : kNewPartDesigns)
        if (kind.typeCode == record.GetKindCode())
            kind.store(record, kind);
}

// Finds the block that holds the two list counts for the record's kind and passes them with the
// lists. The kinds here must match those let through in TakeNewPartDesign; a record of another
// kind is left as it is.
void TakeDesignLists(CPartFileRecord& record, const CByteTripleArrays& lists)
{
    switch (record.GetKindCode())
    {
    case TYPE_METER:
    {
        // A reference, so the counts handed on are those of the record itself and not of a copy.
        // Count B goes before count A, here and in the cases below.
        MeterDesignBlock& design = static_cast<CMeterFileRecord&>(record).m_Design;
        record.DesignListsFromAttributes(lists, design.m_CountB, design.m_CountA);
        break;
    }
    case TYPE_NUM_INPUT:
    {
        PartFieldBlock& field = static_cast<CNumInputFileRecord&>(record).m_Field;
        record.DesignListsFromAttributes(lists, field.m_CountB, field.m_CountA);
        break;
    }
    case TYPE_CHR_INPUT:
    {
        PartFieldBlock& field = static_cast<CChrInputFileRecord&>(record).m_Field;
        record.DesignListsFromAttributes(lists, field.m_CountB, field.m_CountA);
        break;
    }
    default:
        break;
    }
}

// The number comes from the table and the lists from the representation manager, so the lists are
// fetched only after the number is stored. If the manager does not answer 1, the record keeps its
// new number and its lists stay as they were.
void TakeNewPartDesign(CPartFileRecord& record, const CRecordFactory& records)
{
    TakeFirstDesign(record);
    const int32_t typeCode = record.GetKindCode();
    if (typeCode != TYPE_METER && typeCode != TYPE_NUM_INPUT && typeCode != TYPE_CHR_INPUT)
        return;
    // A temporary editor record for the manager to work on; it is freed on return and nothing of
    // it is kept but the attributes read into the lists.
    std::unique_ptr<ScreenObjectRecord> made(records.CreateEditorRecord(typeCode));
    auto* part = dynamic_cast<PartsRecord*>(made.get());
    CByteTripleArrays lists;
    // The order matters: the default design has to be applied to the part before its attributes
    // are asked for, and the second message is not sent if the first fails. The part travels in
    // lParam the first time and in wParam the second, where lParam carries the lists to fill.
    if (part == nullptr ||
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(part)) != 1 ||
        SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(part),
                   reinterpret_cast<LPARAM>(&lists)) != 1)
        return;
    TakeDesignLists(record, lists);
}
} // namespace golden450
