/*
 * Builds one default record per group of part type codes and finds it again by code. The
 * constructor fills the list once, RecordOf searches it in order, and the destructor frees the
 * records with their groups. Codes in one group share a single record, so a change made through
 * one of them shows for the others.
 */
#include "KindDefaultRecords.h"

#include <algorithm>

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"

namespace
{
// Returns the new record as its base type, so that groups of different kinds fit in one list.
template <class Record> std::unique_ptr<DataRecord> Make()
{
    return std::make_unique<Record>();
}
} // namespace

KindDefaultRecords::KindDefaultRecords()
{
    // The buttons share one record of the group's first kind; the keypad design (525) is a key button.
    m_groups.push_back({{501, 502, 503, 504, 526, 535}, Make<BitButtonRecord>()});
    // A type code belongs in one group only, since the search stops at the first match.
    m_groups.push_back({{505}, Make<SelectorSwitchRecord>()});
    m_groups.push_back({{506}, Make<PotentioMeterRecord>()});
    m_groups.push_back({{507}, Make<NumInputRecord>()});
    m_groups.push_back({{508}, Make<ChrInputRecord>()});
    m_groups.push_back({{509}, Make<LampRecord>()});
    m_groups.push_back({{511}, Make<MessageDisplayRecord>()});
    m_groups.push_back({{512}, Make<MessageSwitchRecord>()});
    m_groups.push_back({{513}, Make<AlarmListDisplayRecord>()});
    m_groups.push_back({{514}, Make<AlarmLogRecord>()});
    m_groups.push_back({{515}, Make<NumDisplayRecord>()});
    m_groups.push_back({{516}, Make<BarGraphRecord>()});
    m_groups.push_back({{517}, Make<TrendChartRecord>()});
    m_groups.push_back({{518}, Make<PieChartRecord>()});
    m_groups.push_back({{519}, Make<MeterRecord>()});
    m_groups.push_back({{520}, Make<CalendarRecord>()});
    m_groups.push_back({{525}, Make<KeyButtonRecord>()});
    m_groups.push_back({{534}, Make<MultiLampRecord>()});
    m_groups.push_back({{543}, Make<VideoDisplayRecord>()});
    m_groups.push_back({{13}, Make<TextFigureRecord>()});
    // Set last, so the flag reads 1 only after every group is in place.
    m_ready = 1;
}

KindDefaultRecords::~KindDefaultRecords()
{
    // Cleared before the records go, the reverse of the construction.
    m_ready = 0;
    m_groups.clear();
}

// The groups keep ownership: callers must not delete the record or use it after this object is
// gone. Codes 501 and 502 answer the same pointer, while 510 is in no group and gives null.
DataRecord* KindDefaultRecords::RecordOf(int32_t typeCode) const
{
    for (const Group& group : m_groups)
        if (std::find(group.typeCodes.begin(), group.typeCodes.end(), typeCode) != group.typeCodes.end())
            return group.record.get();
    return nullptr;
}
