// Each installed serializer with the installed screen-object library: the security groups an engineer
// set on a part's pages (its display group, and the operation group of a part that is operated) are
// the part's groups again after its screen was saved and loaded, for every kind whose pages set one.
#include "SavedScreenPair.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"

namespace SecurityGroupsKeptTests
{
constexpr uint32_t kDisplayGroup = 5, kOperationGroup = 3;

// A kind whose pages set a security group: a new record of it, and whether it has an operation group.
struct GuardedKind
{
    const char* name;
    std::function<std::shared_ptr<PartsRecord>()> make;
    bool operated;
};

template <class Record> GuardedKind Kind(const char* name, bool operated)
{
    return {name, [] { return std::make_shared<Record>(); }, operated};
}

const std::vector<GuardedKind>& GuardedKinds()
{
    static const std::vector<GuardedKind> kinds = {
        Kind<MessageDisplayRecord>("message display", false), Kind<MessageSwitchRecord>("message switch", false),
        Kind<NumDisplayRecord>("numeric display", false),     Kind<MeterRecord>("meter", false),
        Kind<CalendarRecord>("calendar", false),              Kind<BarGraphRecord>("bar graph", false),
        Kind<AlarmListDisplayRecord>("alarm list", false),    Kind<AlarmLogRecord>("alarm log", false),
        Kind<MultiLampRecord>("multi-state lamp", false),     Kind<NumInputRecord>("numeric input", true),
        Kind<ChrInputRecord>("character input", true),        Kind<BitButtonRecord>("bit button", true),
        Kind<LampRecord>("lamp", false),                      Kind<PictureDisplayRecord>("picture display", false),
        Kind<PieChartRecord>("pie chart", false),             Kind<TrendChartRecord>("trend chart", false),
        Kind<PotentioMeterRecord>("potentiometer", true),     Kind<SelectorSwitchRecord>("selector switch", true),
        Kind<WordButtonRecord>("word button", true)};
    return kinds;
}

class SecurityGroupsKept : public SavedScreenPair
{
protected:
    // The part of the kind as its pages leave it: placed on the screen, with the groups set.
    static std::shared_ptr<PartsRecord> Guarded(const GuardedKind& kind, int index)
    {
        std::shared_ptr<PartsRecord> record = kind.make();
        record->m_OwnerKey = kScreenKey;
        record->m_StartPoint = CPoint(5 + 25 * index, 6);
        record->m_EndPoint = CPoint(25 + 25 * index, 26);
        record->m_FirstUserGroup = kDisplayGroup;
        if (kind.operated)
            record->m_SecondUserGroup = kOperationGroup;
        return record;
    }

    void SaveScreenOfEveryKind()
    {
        std::vector<std::shared_ptr<PartsRecord>> records;
        for (size_t i = 0; i < GuardedKinds().size(); ++i)
            records.push_back(Guarded(GuardedKinds()[i], static_cast<int>(i)));
        SaveScreenOf(records);
    }

    std::vector<std::shared_ptr<PartsRecord>> LoadedRecordsOfEveryKind()
    {
        return LoadedRecords([](size_t i) { return GuardedKinds()[i].make(); }, GuardedKinds().size());
    }
};

TEST_P(SecurityGroupsKept, EveryKindKeepsTheGroupsItsPagesSet)
{
    SaveScreenOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::shared_ptr<PartsRecord>> loaded = LoadedRecordsOfEveryKind();
    ASSERT_EQ(loaded.size(), GuardedKinds().size());
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        const GuardedKind& kind = GuardedKinds()[i];
        EXPECT_EQ(loaded[i]->m_TypeCode, kind.make()->m_TypeCode) << kind.name;
        EXPECT_EQ(loaded[i]->m_FirstUserGroup, kDisplayGroup) << kind.name << ": the display group";
        EXPECT_EQ(loaded[i]->m_SecondUserGroup, kind.operated ? kOperationGroup : 0u)
            << kind.name << ": the operation group";
    }
}

INSTANTIATE_TEST_SUITE_P(
    CurrentAndOlderFormat, SecurityGroupsKept,
    ::testing::ValuesIn(InstalledSerializers()));
} // namespace SecurityGroupsKeptTests
