// The 2.00 and the 2.20 record tables side by side: one table of goldens read through both formats'
// tables, to show that the rows 2.20 shares with 2.00 read the same bytes and that each longer 2.20
// record is read by its own format's table alone; and seeded mutants of every 2.20 golden, each either
// refused with the archive's error or read within its bytes, never a crash or a hang.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Format200/Records/RecordFactory200.h"
#include "Format200/Serializer200Builds.h"
#include "Format220/Records/RecordFactory220.h"
#include "FormatProfile.h"
#include "InputGoldens200.h"
#include "MessageGoldens200.h"
#include "PartGoldens200.h"
#include "RecordGoldens220.h"
#include "RecordMutant.h"
#include "SeededMutation.h"

namespace RecordTables220Test
{
using namespace PartGoldens200;
using golden220::Trigger;

constexpr uint32_t kMarker = 0x5A5AA5A5u;

// Whether a fresh record of the table reads exactly the bytes: no error, and the marker after them next.
bool ReadsExactly(const ser410::CRecordFactory& table, const FormatProfile& profile, int32_t typeCode,
                  const std::string& bytes)
{
    std::unique_ptr<CFileRecord> record(table.CreateRecord(typeCode, 0));
    if (!record)
        return false;
    record->SetProfile(profile);
    uint32_t marker = 0;
    try
    {
        ArchiveImage::Load(bytes + ExpectedBytes().U32(kMarker).Bytes(),
                           [&](CArchive& ar)
                           {
                               record->Serialize(ar);
                               ar.ReadExact(&marker, sizeof marker);
                           });
    }
    catch (CArchiveException* error)
    {
        error->Delete();
        return false;
    }
    return marker == kMarker && record->GetRecordSize() == bytes.size();
}

// A kind's golden of each format, and whether the other format's table reads it exactly too: a shared
// row reads both; a 2.00 command's header reads as a 2.20 lead and a 12-byte trigger block (its second
// half of the same length), which a 2.20 expression block outgrows.
struct Golden
{
    int32_t typeCode;
    std::string bytes200;
    std::string bytes220;
    bool bytes200ReadAs220 = false;
    bool bytes220ReadAs200 = false;
};

std::vector<Golden> Goldens()
{
    Trigger expression;
    expression.selector = 2;
    expression.compiled = "\x01\x02\x03\x04\x05\x06";
    expression.text = "12345";
    expression.textLength = 8;
    const std::string button = ButtonBytes(Button());
    const std::string button220 = button + golden220::KeptValue();
    const std::string command = CommandHeaderBytes({2, 255, 20});
    SelectorSwitch selector;
    selector.mode = 2;
    selector.states = {{-5, 60, 35, -8, 31, {0x01020304u}, {}}};
    const std::string trailing = golden220::KeptValue() + golden220::TriggerBytes(Trigger());
    return {
        {515, InputGoldens200::NumDisplayBytes({}), InputGoldens200::NumDisplayBytes({}), true, true},
        {511, MessageGoldens200::MessageDisplayBytes({}), MessageGoldens200::MessageDisplayBytes({}), true, true},
        {512, MessageGoldens200::MessageSwitchBytes({}), MessageGoldens200::MessageSwitchBytes({}), true, true},
        {517, TrendChartBytes(TrendChart()), TrendChartBytes(TrendChart()), true, true},
        {501, button + ActionTailBytes(ActionTail()), button220 + ActionTailBytes(ActionTail())},
        {502, button + WordTailBytes(WordTail()), button220 + WordTailBytes(WordTail())},
        {503, button + ScreenTailBytes(ScreenTail()), button220 + ScreenTailBytes(ScreenTail())},
        {507, InputGoldens200::NumInputBytes({}), InputGoldens200::NumInputBytes({}) + trailing},
        {508, InputGoldens200::ChrInputBytes({}), InputGoldens200::ChrInputBytes({}) + trailing},
        {505, SelectorSwitchBytes(selector), SelectorSwitchBytes(selector) + trailing},
        {521, command + ActionTailBytes(ActionTail()), golden220::CommandBytes(expression, ActionTailBytes(ActionTail())),
         true},
        {523, command + ScreenTailBytes(ScreenTail()), golden220::CommandBytes(expression, ScreenTailBytes(ScreenTail())),
         true},
        {522, command + WordTailBytes(WordTail()), golden220::CommandBytes(expression, WordTailBytes(WordTail())), true},
        {524, TimerBytes(Timer()), golden220::CommandBytes(expression, TimerBytes(Timer()).substr(24)), true},
    };
}

TEST(RecordTables220, SharedRowsReadTheSameBytesAndLongerOnesTheirOwn)
{
    const ser410::CRecordFactory& table200 = ser200::Format200Records();
    const ser410::CRecordFactory& table220 = ser220::Format220Records();
    const FormatProfile& profile200 = ser200::kBrax200Profile;
    const FormatProfile& profile220 = ser220::kBrax220Profile;
    for (const Golden& golden : Goldens())
    {
        EXPECT_TRUE(ReadsExactly(table200, profile200, golden.typeCode, golden.bytes200)) << golden.typeCode;
        EXPECT_TRUE(ReadsExactly(table220, profile220, golden.typeCode, golden.bytes220)) << golden.typeCode;
        EXPECT_EQ(ReadsExactly(table220, profile220, golden.typeCode, golden.bytes200), golden.bytes200ReadAs220)
            << golden.typeCode;
        EXPECT_EQ(ReadsExactly(table200, profile200, golden.typeCode, golden.bytes220), golden.bytes220ReadAs200)
            << golden.typeCode;
    }
}

TEST(RecordTables220, EveryDifferingGoldenSurvivesItsMutants)
{
    std::mt19937 random(220);
    for (const Golden& golden : Goldens())
    {
        if (golden.bytes200 == golden.bytes220)
            continue;
        const std::string prefix = "type " + std::to_string(golden.typeCode) + " ";
        const int refused = RefusedMutants(golden.bytes220, random, 300, prefix,
                                           [typeCode = golden.typeCode](const std::string& bytes, const std::string& label)
                                           {
                                               return ReadRecordMutant(ser220::Format220Records(),
                                                                       &ser220::kMivo220Profile, typeCode, bytes,
                                                                       label);
                                           });
        EXPECT_GT(refused, 0) << prefix << "no mutant was refused";
    }
}
} // namespace RecordTables220Test
