// Seeded mutants of every format-2.00 part golden: a damaged record either fails its read with the
// archive's error or reads no more than its bytes hold, and never crashes or hangs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "AlarmGoldens200.h"
#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Format200/Records/RecordFactory200.h"
#include "GaugeGoldens200.h"
#include "InputGoldens200.h"
#include "LampPictureCalendarGoldens200.h"
#include "MessageGoldens200.h"
#include "PartGoldens200.h"
#include "RecordMutant.h"
#include "SeededMutation.h"

namespace PartMutants200Test
{
using namespace PartGoldens200;

// Collects pairs of an editor type code and a golden's bytes, then damages each golden many times
// and reads the results with the record of that type. A type code may appear more than once, since
// its tails or lists lead the reader down different branches.
TEST(PartMutants200, EveryPartGoldenSurvivesItsMutants)
{
    SelectorSwitch twoStates;
    twoStates.mode = 3;
    // The lists are uneven on purpose of coverage: one state fills only its first list, the other
    // only its second, so each count is met both as zero and as non-zero.
    twoStates.states = {{-5, 60, 35, -8, 31, {1}, {}}, {0, 0, 50, 0, 32, {}, {2, 3}}};
    twoStates.storesThirdAddress = true;
    SelectorSwitch oneState;
    oneState.mode = 1;
    oneState.states = {{2, 30, 25, 3, 77, {4, 5, 6}, {}}};
    const std::string button = ButtonBytes(Button());
    const std::string command = CommandHeaderBytes({2, 255, 20});
    // Same tail layout as the bit button, but with a key code and its first option byte set.
    ActionTail key;
    key.code = 133;
    key.option = {1, 0, 0, 0};
    WordTail calculation;
    calculation.kind.storedType = 56;
    calculation.operandIsAddress = true;
    WordTail copy;
    copy.kind.storedType = 52;
    // An alarm list without entries covers the empty case next to the default one.
    AlarmGoldens200::AlarmListDisplay noEntries;
    noEntries.entries.clear();
    // The first member selects the record to create; the second is a whole record, for buttons and
    // commands the head with its tail appended.
    std::vector<std::pair<int32_t, std::string>> goldens = {
        {524, TimerBytes(Timer())},
        {501, button + ActionTailBytes(ActionTail())},
        {504, button + ActionTailBytes(key)},
        {503, button + ScreenTailBytes({{"Go", 70, 0, 0}, 12, 5, 6})},
        {503, button + ScreenTailBytes({{"Go", 71, 0, 0}, 7000})},
        {502, button + WordTailBytes(WordTail())},
        {502, button + WordTailBytes(calculation)},
        {521, command + ActionTailBytes(ActionTail())},
        {523, command + ScreenTailBytes(ScreenTail())},
        {522, command + WordTailBytes(copy)},
        {522, command + WordTailBytes(calculation)},
        {517, TrendChartBytes(TrendChart())},
        {505, SelectorSwitchBytes(twoStates)},
        {505, SelectorSwitchBytes(oneState)},
        {515, InputGoldens200::NumDisplayBytes({})},
        {507, InputGoldens200::NumInputBytes({})},
        {508, InputGoldens200::ChrInputBytes({})},
        {511, MessageGoldens200::MessageDisplayBytes({})},
        {512, MessageGoldens200::MessageSwitchBytes({})},
        // the alarm parts
        {513, AlarmGoldens200::AlarmListDisplayBytes({})},
        {513, AlarmGoldens200::AlarmListDisplayBytes(noEntries)},
        {514, AlarmGoldens200::AlarmLogBytes({})},
    };
    // The gauge goldens come labelled with their stored kind code, while records are created by
    // editor type code. A kind missing from the map makes at() throw, so a new gauge golden cannot
    // be skipped silently.
    const std::map<uint8_t, int32_t> gaugeTypeCodes = {{21, 519}, {20, 518}, {23, 506}, {14, 516}};
    for (const golden260::StoredPart& part : golden200::GaugesAndBarGraphs())
        goldens.emplace_back(gaugeTypeCodes.at(part.kindCode), part.bytes);
    // the lamp (stored type 12), the picture display (16) and the calendar (17) by their editor kinds
    const std::map<uint8_t, int32_t> kindOfStoredType = {{12, 509}, {16, 510}, {17, 520}};
    for (const golden260::StoredPart& part : golden200::LampsPicturesAndCalendars())
        goldens.emplace_back(kindOfStoredType.at(part.kindCode), part.bytes);
    // The fixed seed gives the same number sequence in every run, so a failure can be repeated.
    std::mt19937 random(200);
    for (const auto& [typeCode, golden] : goldens)
    {
        const std::string prefix = "type " + std::to_string(typeCode) + " ";
        // The lambda copies typeCode through an init capture because C++17 does not let a lambda
        // capture a structured binding by its plain name.
        const int refused =
            RefusedMutants(golden, random, 300, prefix,
                           [typeCode = typeCode](const std::string& bytes, const std::string& label)
                           { return ReadRecordMutant(ser200::Format200Records(), nullptr, typeCode, bytes, label); });
        // If no mutant is refused, the damage never reached anything the reader checks and the
        // golden proves little. The expectation does not stop the loop, so the remaining goldens
        // still run.
        EXPECT_GT(refused, 0) << prefix << "no mutant was refused";
    }
}
} // namespace PartMutants200Test
