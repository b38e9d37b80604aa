// The part kinds of the parts' round trip (InstalledPartsRoundTripTest.cpp), family by family, and the
// row builders the families share: each kind's rows set the members its sheet's pages edit, each to a
// value other than its default.
#pragma once
#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "RecordMemberRows.h"
#include "SlotTable.h"

namespace InstalledPartsRoundTripTests
{
using RecordMemberRows::MemberRow;
using PartRows = std::vector<MemberRow<PartsRecord>>;

// A part kind as the tool places it by its type code, with the rows its sheet's pages set.
struct PartKind
{
    const char* name;
    int32_t typeCode;
    PartRows (*rows)();
    const char* onlySeries = nullptr;   // a kind one series alone offers
    const char* exceptSeries = nullptr; // a kind one series does not offer
};

// One action of a multi-function part's list as its kind's dialog leaves it: its kind, the name the list
// gives it and the members the dialog edits, and the same read back as text.
struct ActionRow
{
    int32_t typeCode;
    std::function<void(PartsRecord&)> set;
    std::function<std::string(PartsRecord&)> read;
};

// The kinds of each family, in the order the round trip places them.
std::vector<PartKind> ButtonAndInputKinds();
std::vector<PartKind> LampAndDisplayKinds();
std::vector<PartKind> GraphAndChartKinds();
std::vector<PartKind> CommandAndVariantKinds();

// The layouts that store no such member, which the kinds' rows name (PartsRoundTripRows.cpp and
// PartsRoundTripCommandRows.cpp).
extern const std::vector<RecordMemberRows::NotStored> kNoStandardKeypadPosition, kNoNumInputWithoutAddress,
    kNoChrInputStandardKeypadPosition, kNoInputMasking, kNoMultiLampWeight, kNoMessageSwitchPlacement,
    kNoMessageOptionValue, kNoTrendChartWord, kNoTrendScaleFontSizing, kNoTrendCursorAddresses,
    kNoAlarmLogSecondGroup, kNoPictureFrameOption, kNoVideoArea, kNoMeterScaleLinesOrTitle, kNoKeyArea,
    kNoKeypadMarks, kNoMultiButtonDefaultActionKind;

// The rows most kinds share (PartsRoundTripRows.cpp).
PartRows MessageOptionRows();
PartRows CommentRows();
PartRows TimedRows();
PartRows NameRows();
PartRows InputOptionRows();
PartRows ButtonViewAndGroupRows();
MemberRow<PartsRecord> MultiLampStatesRow();
PartRows LabelRows();
PartRows FormatRows();
PartRows MessageRows();
MemberRow<PartsRecord> OwnAlarmWordRow();
PartRows DataOverRows();
MemberRow<PartsRecord> LimitConstantsRow();
PartRows LimitAddressRows();
MemberRow<PartsRecord> AlarmEndTimeRow();
PartRows DesignViewRows();
MemberRow<PartsRecord> FirstBarRow();
MemberRow<PartsRecord> FirstSectorRow();
MemberRow<PartsRecord> FirstPositionRow();
MemberRow<PartsRecord> MeterMinimumRow();
MemberRow<PartsRecord> PotentiometerMinimumRow();
MemberRow<PartsRecord> TrendPensRow(std::vector<std::array<uint32_t, 5>> pens);
MemberRow<PartsRecord> TrendLimitsRow(double lower, double upper);
MemberRow<PartsRecord> TrendMinimumRow();
MemberRow<PartsRecord> WordButtonValuesRow();
PartRows Join(std::initializer_list<PartRows> parts);

// The commands' rows and the trigger rows (PartsRoundTripCommandRows.cpp).
MemberRow<PartsRecord> FirstConditionRow(const char* text);
PartRows CommandTriggerRows(const char* bit, std::vector<RecordMemberRows::NotStored> noDetailView = {});
PartRows TriggerRows(uint32_t kind, const char* bit);
PartRows OperationTriggerRows(const char* bit);
PartRows SecondExpressionRows(const char* expression);
PartRows SecondBitConditionRows(const char* bit);
PartRows ScriptCommandRows();
ActionRow PrintAction();
std::vector<ActionRow> FiveActions(const char* bitAddress);
std::vector<ActionRow> DetailActions(const char* wordAddress);
MemberRow<PartsRecord> ActionListRow(std::vector<ActionRow> actions);
PartRows MultiFunctionCommandRows();

// The rows of the pages the lamps, displays, switches and graphs share (PartsRoundTripPageRows.cpp).
PartRows FirstStateColourRows();
PartRows SecondStateColourRows();
PartRows DisplayGroupRows();
PartRows OperationGroupRows();
PartRows PartTriggerRows(const char* bit);
PartRows TriggerOptionRows();
PartRows DisplayPageRows();
PartRows AlignmentRows();
PartRows DataTextColourRows();
PartRows ScaleNumberRows(DataLimitBlock DataPartsRecord::*block);
PartRows ScaleLineAndTitleRows(DataLimitBlock DataPartsRecord::*block);
PartRows ScaleDecimalsAndFontRows(DataLimitBlock DataPartsRecord::*block,
                                  std::vector<RecordMemberRows::NotStored> noDecimals = {},
                                  std::vector<RecordMemberRows::NotStored> noFont = {});
PartRows MeterScaleLinesAndTitleRows();
MemberRow<PartsRecord> ThreePositionsRow();
MemberRow<PartsRecord> PositionMessagesRow();
MemberRow<PartsRecord> MessageEntriesRow();
MemberRow<PartsRecord> TwoBarsRow();
MemberRow<PartsRecord> ThreeSectorsRow();
MemberRow<PartsRecord> MultiLampStateLooksRow();
PartRows PictureSwitchingRows();
MemberRow<PartsRecord> MultiLampStateFontsRow();
MemberRow<PartsRecord> MultiLampDesignedStatesRow();
MemberRow<PartsRecord> MultiLampCellStatesRow();
MemberRow<PartsRecord> MultiLampStateMessagesRow();
PartRows MultiLampDefaultStateRows();
PartRows MagnificationRows();
PartRows LabelMessageRows();
MemberRow<PartsRecord> EmbeddedValueRow();
MemberRow<PartsRecord> MessageEntryNumbersRow();

// The screen action of the screen button's and screen command's General page: a popup at a place, its
// number and its place from device addresses.
template <class Kind> PartRows ScreenActionRows()
{
    return {PART_ROW(Kind, m_ScreenAction, 2u),
            PART_ROW(Kind, m_Left, uint16_t{40}),
            PART_ROW(Kind, m_Top, uint16_t{60}),
            PART_ROW(Kind, m_UseAddressA, 1u),
            PART_ADDRESS_ROW(Kind, m_AddressA, "D00141"),
            PART_ROW(Kind, m_UseAddressesB, 1u),
            PART_ADDRESS_ROW(Kind, m_AddressB1, "D00142"),
            PART_ADDRESS_ROW(Kind, m_AddressB2, "D00143")};
}

// A row of a kind's member that a plain path does not reach (a list's first entry, a value kept in
// words): its set and its reading as text.
template <class Kind>
MemberRow<PartsRecord> KindRow(const char* name, std::function<void(Kind&)> set, std::function<std::string(Kind&)> read)
{
    return {name, [set](PartsRecord& r) { set(static_cast<Kind&>(r)); },
            [read](PartsRecord& r) { return read(static_cast<Kind&>(r)); },
            {}};
}

// The calendar's alarm second, whose default is the second of the part's making: set half a minute on.
// The calendar's alarm times start at the moment the part is made: each row moves its field half the
// field's range away from that start, so the value set differs from the default at any time of day.
template <typename Field>
MemberRow<PartsRecord> AlarmTimeRow(const char* name, Field CalendarRecord::*field, int range)
{
    return KindRow<CalendarRecord>(
        name,
        [field, range](CalendarRecord& calendar) {
            calendar.*field = static_cast<Field>((static_cast<int>(calendar.*field) + range / 2) % range);
        },
        [field](CalendarRecord& calendar) { return std::to_string(calendar.*field); });
}

// The lamp of the buttons' General pages: its state read from an address.
template <class Kind> PartRows LampAddressRows(const char* address)
{
    return {PART_ROW(Kind, m_CommonAddressMode, 2), PART_ADDRESS_ROW(Kind, m_ReferenceHandle, address)};
}
} // namespace InstalledPartsRoundTripTests
