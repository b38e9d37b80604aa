// The record-kind harness over the 2.80 profile for the inputs, whose option block's first two bytes
// differ from 2.70's: option 4 (D) in bit 4 of byte 0 and the input order in byte 1 (the editor's -1,
// none, stored as 255); the rest of each part is its 2.70 golden. On base and library screens.
#include <gtest/gtest.h>

#include "DisplayGoldens270Inputs.h"
#include "DisplayRows270Inputs.h"
#include "Format280/Records/CChrInputFileRecord.h"
#include "Format280/Records/CNumInputFileRecord.h"
#include "FormatProfile.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "RecordKindHarness.h"

namespace RecordKindRows280Test
{
using DisplayRows270Inputs::GoldenPartRow;
constexpr int32_t kLibraryScreen = 2;
constexpr uint8_t kOption4Bit = 0x10;
constexpr uint8_t kNoInputOrder = 0xFF;

std::string NameOf(const char* kind, int32_t screenKind)
{
    return std::string("Format280_") + kind + (screenKind == kLibraryScreen ? "_LibraryScreen" : "_BaseScreen");
}

// The fill's options 1 and the third address, with its option 4, and no input order.
RecordKindRow ChrInputRow(int32_t screenKind)
{
    return GoldenPartRow<ser280::CChrInputFileRecord, ChrInputRecord>(
        NameOf("ChrInput", screenKind), ser280::kMivo280Profile, 508, screenKind, &partfills::ChrInput,
        [] { return golden270::ChrInputGolden(1, 12, {0x09 | kOption4Bit, kNoInputOrder}); },
        [](const ChrInputRecord& given, ChrInputRecord& back)
        {
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(ChrInputFields::InputOrder(back), -1) << "none, not 255";
            EXPECT_EQ(ChrInputFields::Option4(back), 1);
            EXPECT_EQ(ChrInputFields::DataCharacters(back), 16);
        });
}

// The fill's option A, with its option D, and no input order.
RecordKindRow NumInputRow(int32_t screenKind)
{
    return GoldenPartRow<ser280::CNumInputFileRecord, NumInputRecord>(
        NameOf("NumInput", screenKind), ser280::kMivo280Profile, 507, screenKind, &partfills::NumInput,
        [] { return golden270::NumInputGolden(1, 21, {0x01 | kOption4Bit, kNoInputOrder}); },
        [](const NumInputRecord& given, NumInputRecord& back)
        {
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(NumInputFields::InputOrder(back), -1) << "none, not 255";
            EXPECT_EQ(NumInputFields::OptionD(back), 1);
            EXPECT_EQ(NumInputFields::KeypadScreen(back), 3005u);
        });
}

std::vector<RecordKindRow> Rows()
{
    return {ChrInputRow(0), ChrInputRow(kLibraryScreen), NumInputRow(0), NumInputRow(kLibraryScreen)};
}

class RecordKindRows280 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(RecordKindRows280, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format280, RecordKindRows280, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
} // namespace RecordKindRows280Test
