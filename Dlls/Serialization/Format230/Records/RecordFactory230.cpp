#include "Format230/Records/RecordFactory230.h"

#include <algorithm>
#include <iterator>

#include "Format230/Records/CAlarmListDisplayFileRecord.h"
#include "Format230/Records/CAlarmLogFileRecord.h"
#include "Format230/Records/CBarGraphFileRecord.h"
#include "Format230/Records/CCalendarFileRecord.h"
#include "Format230/Records/CLampFileRecord.h"
#include "Format230/Records/CMessageDisplayFileRecord.h"
#include "Format230/Records/CMessageSwitchFileRecord.h"
#include "Format230/Records/CMeterFileRecord.h"
#include "Format230/Records/CPictureDisplayFileRecord.h"
#include "Format230/Records/CTrendChartFileRecord.h"
#include "Format260/Records/CChrInputFileRecord.h"
#include "Format260/Records/CNumDisplayFileRecord.h"
#include "Format260/Records/CNumInputFileRecord.h"
#include "Format260/Records/CSelectorSwitchFileRecord.h"
#include "Format260/Records/RecordFactory260.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace ser230
{
namespace
{
// The 2.60 kinds whose records format 2.30 stores byte for byte the same.
const int32_t kKindsAs260[] = {TYPE_PIE_CHART, TYPE_POTENTIO_METER};

bool IsFigureOrPart(int32_t typeCode)
{
    const ser410::RecordClass kind = ser410::CRecordFactory::ClassifyTypeCode(typeCode);
    return kind == ser410::RecordClass::Figure || kind == ser410::RecordClass::Part;
}

bool KeepsRowOf260(int32_t typeCode)
{
    return !IsFigureOrPart(typeCode) ||
           std::find(std::begin(kKindsAs260), std::end(kKindsAs260), typeCode) != std::end(kKindsAs260);
}

ser410::CRecordFactory Rows230()
{
    ser410::CRecordFactory factory = ser260::Format260Records();
    for (const ser410::RecordFactoryRow& row : ser260::Format260Records().Rows())
        if (!KeepsRowOf260(row.m_TypeCode))
            factory.RemoveRow(row.m_TypeCode);
    // the displays and inputs: the numeric parts, the character input and the selector switch are stored
    // as in 2.60 (the label block is the 2.60 condition block), the others in their own 2.30 layouts
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CNumDisplayFileRecord, NumDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CNumInputFileRecord, NumInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CChrInputFileRecord, ChrInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmListDisplayFileRecord, AlarmListDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CAlarmLogFileRecord, AlarmLogRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CBarGraphFileRecord, BarGraphRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CPictureDisplayFileRecord, PictureDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMeterFileRecord, MeterRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageSwitchFileRecord, MessageSwitchRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CMessageDisplayFileRecord, MessageDisplayRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CLampFileRecord, LampRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CTrendChartFileRecord, TrendChartRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<ser260::CSelectorSwitchFileRecord, SelectorSwitchRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format230Records()
{
    static const ser410::CRecordFactory factory = Rows230();
    return factory;
}
} // namespace ser230
