// Where each kind-default field lives in its kind's record, by byte offset, worked out from the
// records' layouts (not from the field mapping under test): a value placed at the offset is stored
// as the kind's default and comes back at the same offset of a new record of the kind.
//
// Level starts of the layouts: FigureRecord ends at 276, PartAppearanceRecord at 356, PartsRecord at
// 766, ButtonPartsRecord at 802, DataPartsRecord at 1046 (each pinned by its record's size check).
// Within PartsRecord: the text-source word 356, the kind name 360, the seven words from 364, the three
// bytes from 392, the fonts from 408 and 505, the trigger block 622 to 678, then the alignments 678
// and 682, two words, the seven option words from 694.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotTableProcess.h"

namespace
{
template <class Record> std::unique_ptr<DataRecord> Make()
{
    return std::make_unique<Record>();
}

struct Placement
{
    int32_t typeCode;
    std::function<std::unique_ptr<DataRecord>()> make;
    const char* field;
    size_t offset;
    size_t width; // 4 a word, 1 a byte
};

uint32_t ValueAt(const DataRecord& record, size_t offset, size_t width)
{
    uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, width);
    return value;
}

void PlaceAt(DataRecord& record, size_t offset, size_t width, uint32_t value)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, width);
}

constexpr size_t kParts = 766;
constexpr size_t kButton = 802;
constexpr size_t kData = 1046;

const Placement kPlacements[] = {
    // the design block and the parts words, on the lamp and the kinds that carry the other words
    {509, Make<LampRecord>, "DesignSource", 276, 4},
    {509, Make<LampRecord>, "DesignA", 280, 4},
    {509, Make<LampRecord>, "DesignB", 284, 4},
    {509, Make<LampRecord>, "DesignWord1", 288, 4},
    {509, Make<LampRecord>, "DesignWord2", 292, 4},
    {509, Make<LampRecord>, "DesignWord3", 296, 4},
    {509, Make<LampRecord>, "DesignWord4", 300, 4},
    {509, Make<LampRecord>, "DesignWord5", 304, 4},
    {509, Make<LampRecord>, "DesignWord6", 308, 4},
    {506, Make<PotentioMeterRecord>, "DesignWord7", 312, 4},
    {519, Make<MeterRecord>, "DesignWord8", 316, 4},
    {506, Make<PotentioMeterRecord>, "DesignWord9", 320, 4},
    {509, Make<LampRecord>, "DesignWord12", 332, 4},
    {514, Make<AlarmLogRecord>, "PartsWord1", 364, 4},
    {507, Make<NumInputRecord>, "PartsWord2", 368, 4},
    {509, Make<LampRecord>, "PartsWord3", 372, 4},
    {509, Make<LampRecord>, "PartsWord4", 376, 4},
    {509, Make<LampRecord>, "PartsWord5", 380, 4},
    {509, Make<LampRecord>, "PartsStyleByte", 393, 1},
    {509, Make<LampRecord>, "VerticalAlignment", 678, 4},
    {509, Make<LampRecord>, "HorizontalAlignment", 682, 4},
    {509, Make<LampRecord>, "PartsOption1", 694, 4},
    {509, Make<LampRecord>, "PartsOption2", 698, 4},
    {509, Make<LampRecord>, "OffColour", kParts, 4},
    {509, Make<LampRecord>, "OnColour", kParts + 8, 4},
    // the kinds' own settings
    {506, Make<PotentioMeterRecord>, "PotentioMeterSetting", kParts, 4},
    {518, Make<PieChartRecord>, "PieChartSetting", kParts, 4},
    {507, Make<NumInputRecord>, "InputSetting1", 846, 4},
    {507, Make<NumInputRecord>, "InputSetting2", 854, 4},
    {507, Make<NumInputRecord>, "InputSetting3", 858, 4},
    {507, Make<NumInputRecord>, "InputSetting4", 862, 4},
    {508, Make<ChrInputRecord>, "InputSetting1", 846, 4},
    {508, Make<ChrInputRecord>, "InputSetting2", 854, 4},
    {508, Make<ChrInputRecord>, "InputSetting3", 858, 4},
    {508, Make<ChrInputRecord>, "InputSetting4", 862, 4},
    {511, Make<MessageDisplayRecord>, "DisplaySetting1", 842, 4},
    {512, Make<MessageSwitchRecord>, "DisplaySetting1", 842, 4},
    {515, Make<NumDisplayRecord>, "DisplaySetting1", 842, 4},
    {515, Make<NumDisplayRecord>, "DisplaySetting2", 846, 4},
    {520, Make<CalendarRecord>, "DisplaySetting1", 842, 4},
    {520, Make<CalendarRecord>, "DisplaySetting2", 846, 4},
    {513, Make<AlarmListDisplayRecord>, "AlarmListSetting1", kParts + 20, 4},
    {513, Make<AlarmListDisplayRecord>, "AlarmListSetting2", kParts + 24, 4},
    {514, Make<AlarmLogRecord>, "AlarmLogSetting1", kParts + 42, 4},
    {514, Make<AlarmLogRecord>, "AlarmLogSetting2", kParts + 46, 4},
    {514, Make<AlarmLogRecord>, "AlarmLogSetting3", kParts + 66, 4},
    {514, Make<AlarmLogRecord>, "AlarmLogSetting4", kParts + 70, 4},
    {514, Make<AlarmLogRecord>, "AlarmLogSetting5", kParts + 74, 4},
    {514, Make<AlarmLogRecord>, "AlarmLogSetting6", kParts + 78, 4},
    {516, Make<BarGraphRecord>, "GraphSetting", kData, 4},
    {517, Make<TrendChartRecord>, "GraphSetting", kData, 4},
    {519, Make<MeterRecord>, "GraphSetting", kData, 4},
    {525, Make<KeyButtonRecord>, "KeypadDesign", kButton + 48, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting1", 280, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting2", 292, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting3", 296, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting4", 304, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting5", 308, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting6", 312, 4},
    {13, Make<TextFigureRecord>, "TextFigureSetting7", 449, 1},
};
} // namespace

TEST(KindDefaultPlacementTest, EachFieldTravelsOnTheWordItsRecordsLayoutGivesIt)
{
    SlotTableProcess process;
    CScreenEntitiesWnd window(SevaScreenEntitiesSeries());
    uint32_t value = 0x5A5A0100;
    for (const Placement& p : kPlacements)
    {
        ++value;
        const uint32_t placed = p.width == 1 ? (value & 0x7F) : value;
        std::unique_ptr<DataRecord> edited = p.make();
        if (auto* part = dynamic_cast<PartsRecord*>(edited.get()))
            part->m_AppearanceMode = 0; // a library design, under which every kind stores its design words
        PlaceAt(*edited, p.offset, p.width, placed);
        ASSERT_EQ(1, window.SendMessage(WM_SE_SET_KIND_DEFAULTS, static_cast<WPARAM>(p.typeCode),
                                        reinterpret_cast<LPARAM>(edited.get())))
            << p.field;
        std::unique_ptr<DataRecord> created = p.make();
        ASSERT_NE(placed, ValueAt(*created, p.offset, p.width)) << p.field << " of kind " << p.typeCode;
        ASSERT_EQ(1, window.SendMessage(WM_SE_GET_KIND_DEFAULTS, static_cast<WPARAM>(p.typeCode),
                                        reinterpret_cast<LPARAM>(created.get())))
            << p.field;
        EXPECT_EQ(placed, ValueAt(*created, p.offset, p.width))
            << p.field << " of kind " << p.typeCode << " at byte " << p.offset;
    }
}
