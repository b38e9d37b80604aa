#include "NewPartDesign450.h"

#include <iterator>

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
#include "Records/ScreenObjects/ScreenObjectTypes.h"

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

// A new button draws its library design: the fresh block's plain bit is off.
void StoreButtonDesign(CPartFileRecord& record, uint16_t design)
{
    constexpr uint8_t kPlainDesignBit = 0x01;
    auto& button = static_cast<CButtonFileRecord&>(record);
    button.m_ButtonDesign.m_DesignNumber1 = button.m_ButtonDesign.m_DesignNumber2 = design;
    button.m_ButtonDesign.m_DesignBits &= static_cast<uint8_t>(~kPlainDesignBit);
}

void StoreLampDesign(CPartFileRecord& record, uint16_t design)
{
    auto& lamp = static_cast<CLampFileRecord&>(record);
    lamp.m_State.m_DesignValue1 = lamp.m_State.m_DesignValue2 = design;
}

void StoreSelectorDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CSelectorSwitchFileRecord&>(record).m_Kind.m_NumberValue = design;
}

void StorePotentioDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CPotentioMeterFileRecord&>(record).m_Kind.m_DesignNumber = design;
}

void StoreNumInputDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CNumInputFileRecord&>(record).m_Field.m_DesignWord = design;
}

void StoreChrInputDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CChrInputFileRecord&>(record).m_Field.m_DesignWord = design;
}

void StoreNumDisplayDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CNumDisplayFileRecord&>(record).m_Field.m_DesignWord = design;
}

void StoreCalendarDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CCalendarFileRecord&>(record).m_Design.m_DesignWord = design;
}

void StoreMessageDisplayDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CMessageDisplayFileRecord&>(record).m_Body.m_DesignWord = static_cast<int16_t>(design);
}

void StoreMessageSwitchDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CMessageSwitchFileRecord&>(record).m_Body.m_DesignWord = static_cast<int16_t>(design);
}

void StoreBarGraphDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CBarGraphFileRecord&>(record).m_Design.m_DesignValue = static_cast<int16_t>(design);
}

void StoreTrendChartDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CTrendChartFileRecord&>(record).m_Design.m_DesignWord = design;
}

void StorePieChartDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CPieChartFileRecord&>(record).m_Design.m_DesignValue = design;
}

void StoreMeterDesign(CPartFileRecord& record, uint16_t design)
{
    static_cast<CMeterFileRecord&>(record).m_Design.m_DesignWord = static_cast<int16_t>(design);
}

// The alarm parts store the design's number with the display's settings, and with the design's layers
// the number of its list layer, as the representation manager gives the layer's attributes (the list
// layer both first designs name).
constexpr uint16_t kFirstDesignsListLayer = 901;

void StoreAlarmListDesign(CPartFileRecord& record, uint16_t design)
{
    auto& list = static_cast<CAlarmListDisplayFileRecord&>(record);
    list.m_Display.m_DesignNumber = static_cast<int16_t>(design);
    list.m_Design.m_DesignValue = kFirstDesignsListLayer;
}

void StoreAlarmLogDesign(CPartFileRecord& record, uint16_t design)
{
    auto& log = static_cast<CAlarmLogFileRecord&>(record);
    log.m_Display.m_DesignNumber = static_cast<int16_t>(design);
    log.m_Design.m_DesignValue = kFirstDesignsListLayer;
}

// A multi button shows its first member's button face, a button of the button library.
void StoreMultiButtonDesign(CPartFileRecord& record, uint16_t design)
{
    auto& group = static_cast<CMultiButtonFileRecord&>(record);
    const auto& members = group.Members().Records();
    if (!members.empty() && dynamic_cast<CButtonFileRecord*>(members.front()) != nullptr)
        StoreButtonDesign(*members.front(), design);
}

const NewPartDesign kNewPartDesigns[] = {
    {TYPE_BIT_BUTTON, kFirstPlainDesign, StoreButtonDesign},
    {TYPE_WORD_BUTTON, kFirstPlainDesign, StoreButtonDesign},
    {TYPE_SCREEN_BUTTON, kFirstPlainDesign, StoreButtonDesign},
    {TYPE_KEY_BUTTON, kFirstPlainDesign, StoreButtonDesign},
    {TYPE_SELECTOR_SWITCH, kFirstSelectorDesign, StoreSelectorDesign},
    {TYPE_POTENTIO_METER, kFirstPotentioDesign, StorePotentioDesign},
    {TYPE_NUM_INPUT, kFirstPlainDesign, StoreNumInputDesign},
    {TYPE_CHR_INPUT, kFirstPlainDesign, StoreChrInputDesign},
    {TYPE_LAMP, kFirstPlainDesign, StoreLampDesign},
    {TYPE_MESSAGE_DISPLAY, kFirstPlainDesign, StoreMessageDisplayDesign},
    {TYPE_MESSAGE_SWITCH, kFirstPlainDesign, StoreMessageSwitchDesign},
    {TYPE_ALARM_LIST_DISPLAY, kFirstAlarmListDesign, StoreAlarmListDesign},
    {TYPE_ALARM_LOG, kFirstAlarmLogDesign, StoreAlarmLogDesign},
    {TYPE_NUM_DISPLAY, kFirstNumDisplayDesign, StoreNumDisplayDesign},
    {TYPE_BAR_GRAPH, kFirstPlainDesign, StoreBarGraphDesign},
    {TYPE_TREND_CHART, kFirstPlainDesign, StoreTrendChartDesign},
    {TYPE_PIE_CHART, kFirstPlainDesign, StorePieChartDesign},
    {TYPE_METER, kFirstPlainDesign, StoreMeterDesign},
    {TYPE_CALENDAR, kFirstNumDisplayDesign, StoreCalendarDesign},
    {TYPE_MULTI_BUTTON, kFirstPlainDesign, StoreMultiButtonDesign},
};
} // namespace

const NewPartDesign* NewPartDesigns()
{
    return kNewPartDesigns;
}

size_t NewPartDesignCount()
{
    return std::size(kNewPartDesigns);
}

void TakeFirstDesign(CPartFileRecord& record)
{
    for (const NewPartDesign& kind : kNewPartDesigns)
        if (kind.typeCode == record.GetKindCode())
            kind.store(record, kind.firstDesign);
}
} // namespace golden450
