// The record-kind harness over the 2.80 profile for the inputs, whose option block's first two bytes
// differ from 2.70's: option 4 (D) in bit 4 of byte 0 and the input order in byte 1 (the editor's -1,
// none, stored as 255), the rest of each part its 2.70 golden, on base and library screens; and for the
// screen button and command, whose action type 70 block holds the two position values, the screen
// number, the address flag (bit 0 the screen number's address, bit 1 the position's), a zero byte, the
// screen number's address and the two position addresses, 40 bytes where 2.70 has 24.
#include <gtest/gtest.h>

#include "DisplayGoldens270Inputs.h"
#include "ExpectedBytes.h"
#include "DisplayRows270Inputs.h"
#include "Format280/Records/CChrInputFileRecord.h"
#include "Format280/Records/CNumInputFileRecord.h"
#include "Format280/Records/ScreenChangeKinds280.h"
#include "FormatProfile.h"
#include "OperationBases270Goldens.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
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

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(255).U8(0).U32(number);
}

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(text.size() / 4 * 4 + 4);
}

// A popup (action 2) of screen 5 at (40, 60): the screen number from D600 when numberFromAddress, the
// position from D500 and D501 when positionFromAddresses; a position not taken from addresses leaves its
// two places as a fresh record holds them.
template <class Stored, class Editor>
RecordKindRow PopupRow(int32_t typeCode, bool numberFromAddress, bool positionFromAddresses)
{
    const bool button = typeCode == 503;
    const std::string name = button ? "ScreenButton" : "ScreenCommand";
    RecordKindRow row{std::string("Format280_") + name + "_Popup" + (numberFromAddress ? "NumberFromAddress" : "") +
                          (positionFromAddresses ? "PositionFromAddresses" : "") + "_BaseScreen",
                      &ser280::kMivo280Profile,
                      typeCode,
                      0,
                      RecordKindHarness::IsRecordClass<Stored>,
                      RecordKindHarness::IsEditorClass<Editor>};
    row.setUp = [](RecordKindServices&) { Stored().ResetObjectNumbers(); };
    row.placeLoaded = RecordKindHarness::PlaceLoaded<Stored>([](Stored& loaded) { loaded.m_Anchor = {10, 20}; });
    row.fillEditor = RecordKindHarness::FillEditor<Editor>(
        [=](RecordKindServices& kit, Editor& part)
        {
            part.NameText() = name.c_str();
            part.m_Comment = "Next page";
            part.m_StartPoint = CPoint(10, 20);
            part.m_EndPoint = button ? CPoint(109, 59) : CPoint(30, 40);
            ButtonEditorFields::HorizontalAlignment(part) = 2;
            ButtonEditorFields::VerticalAlignment(part) = 4;
            ButtonEditorFields::Value(part) = 7;
            part.ScreenOperationKind() = 2;
            part.TargetScreen() = 5;
            part.PopupX() = 40;
            part.PopupY() = 60;
            part.ScreenNumberAddressFlag() = numberFromAddress ? 1 : 0;
            part.ScreenNumberAddressHandle() = kit.devices.Add(1, 0, 600, 255, "D600");
            part.PositionAddressFlag() = positionFromAddresses ? 1 : 0;
            part.XAddressHandle() = kit.devices.Add(1, 0, 500, 255, "D500");
            part.YAddressHandle() = kit.devices.Add(1, 0, 501, 255, "D501");
        });
    row.expectedBytes = [=]
    {
        ExpectedBytes bytes;
        bytes.Raw(button ? golden270::ButtonBase(0) : golden270::CommandBase());
        bytes.U8(static_cast<uint8_t>(8 + PaddedSize(name) + PaddedSize("Next page"))).U8(70).U16(1).U32(0);
        bytes.PaddedText(name).PaddedText("Next page");
        const uint8_t flags = static_cast<uint8_t>((numberFromAddress ? 0x01 : 0) | (positionFromAddresses ? 0x02 : 0));
        bytes.I16(40).I16(60).I16(5).U8(flags).U8(0);
        Address(bytes, numberFromAddress ? 1 : 0, numberFromAddress ? 600 : 0);
        Address(bytes, positionFromAddresses ? 1 : 0, positionFromAddresses ? 500 : 0);
        Address(bytes, positionFromAddresses ? 1 : 0, positionFromAddresses ? 501 : 0);
        return bytes.Bytes();
    };
    row.checkBack = RecordKindHarness::CheckBack<Editor>(
        [=](RecordKindServices&, const Editor& given, Editor& back)
        {
            Editor& sent = const_cast<Editor&>(given);
            EXPECT_EQ(typeCode, back.m_TypeCode);
            EXPECT_EQ(2u, back.ScreenOperationKind());
            EXPECT_EQ(5, back.TargetScreen());
            EXPECT_EQ(40, back.PopupX());
            EXPECT_EQ(60, back.PopupY());
            EXPECT_EQ(numberFromAddress ? 1u : 0u, back.ScreenNumberAddressFlag());
            EXPECT_EQ(positionFromAddresses ? 1u : 0u, back.PositionAddressFlag());
            if (positionFromAddresses)
            {
                EXPECT_EQ(sent.XAddressHandle(), back.XAddressHandle());
                EXPECT_EQ(sent.YAddressHandle(), back.YAddressHandle());
            }
        });
    // each fill draws the next ordinal of the action type
    row.storesBackAlike = false;
    return row;
}

std::vector<RecordKindRow> Rows()
{
    using ser280::CScreenButtonFileRecord;
    using ser280::CScreenCommandFileRecord;
    return {ChrInputRow(0),
            ChrInputRow(kLibraryScreen),
            NumInputRow(0),
            NumInputRow(kLibraryScreen),
            PopupRow<CScreenButtonFileRecord, ScreenButtonRecord>(503, false, true),
            PopupRow<CScreenButtonFileRecord, ScreenButtonRecord>(503, true, false),
            PopupRow<CScreenCommandFileRecord, ScreenCommandRecord>(523, true, true),
            PopupRow<CScreenCommandFileRecord, ScreenCommandRecord>(523, false, false)};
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
