// The format-4.10 numeric input against bytes built from its layout table: the extended head, the
// format block with its group half bytes, the keypad, input and design blocks, the flag block with the
// input order, the limits, the trigger block and the two expression blocks; loaded and stored back byte
// for byte and given back to the editor, with the input order -1 reading back as -1, group numbers above
// 15 refused outside library screens and an expression holding ";" refused.
#include "Format410/Records/CNumInputFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "PartRecordFills.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"
#include "CsvRowRoundTrip410.h"

using namespace NumericEditorFields;
using namespace NumInputFields;

namespace CNumInputFileRecord410Tests
{
using NumInput = ser410::CNumInputFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Replaces the box shown on a refusal: it adds one to the counter passed as context and answers
// IDOK, so no test waits for input.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

// The doubles are built from the process held by m_services, so the order of the members must stay
// as it is. The script double is here because an input can carry two expressions.
class NumInput410 : public ::testing::Test
{
protected:
    NumInput410()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        partfills::NumInput(m_input, m_devices);
    }

    // The screen kind is set ahead of the load because it decides how the group numbers are read.
    // The bytes and the size are checked first; then the anchor is set by hand and the record goes
    // to an editor object whose font code is already 50, to show that the conversion leaves it
    // alone.
    NumInputRecord LoadedBack(const std::string& bytes, int32_t screenKind)
    {
        NumInput loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        NumInputRecord back;
        FontCode(back) = 50; // the stored font kind 1 does not come back
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    ScriptCompilerDouble m_scripts{m_services.m_process};
    NumInputRecord m_input;
};

TEST_F(NumInput410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    // The image for kinds 0 and 1 is the same, and kind 2 has another. The groups come back as 5
    // and 2 in each case, whichever way they are stored.
    for (int32_t screenKind : {0, 1, 2})
    {
        NumInput record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_input);
        const std::string expected = golden410::NumInputGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        NumInputRecord back = LoadedBack(expected, screenKind);
        EXPECT_EQ(507, back.m_TypeCode);
        EXPECT_EQ(m_input.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(-1, InputOrder(back));
        EXPECT_EQ(50, FontCode(back));
        EXPECT_EQ(1, MagnifyY(back)); // 7 is no height code
        EXPECT_EQ(3, MagnifyX(back));
        EXPECT_EQ(5, LevelB(back)) << screenKind;
        EXPECT_EQ(2, LevelA(back)) << screenKind;
        EXPECT_EQ(PlateColour(m_input), PlateColour(back));
        EXPECT_EQ(300.0, NumInputFields::UpperLimit(back));
        EXPECT_EQ(-20.0, NumInputFields::LowerLimit(back));
        EXPECT_EQ(2u, NumInputFields::DecimalPlaces(back));
        EXPECT_EQ(3005, KeypadScreen(back));
        EXPECT_EQ(400u, m_devices.m_addresses.at(NumInputFields::ThirdAddressHandle(back) - 1).m_AddressNumber);
    }
}

// Saves and loads each order and expects the same number back, so any shift made for storing has
// to be undone on loading. -1 and 0 are neighbours, which would expose a shift undone only in
// part.
TEST_F(NumInput410, TheInputOrderReadsBackAsTheEditorGaveIt)
{
    for (int32_t order : {-1, 0, 7, 254})
    {
        InputOrder(m_input) = order;
        NumInput record;
        record.FromEditorObject(m_input);
        NumInputRecord back = LoadedBack(Store(record), 0);
        EXPECT_EQ(order, InputOrder(back)) << order;
    }
}

// Two separate rules can refuse the save. Group numbers above 15 do not fit a half byte and are
// refused on kinds 0 and 1, while kind 2 takes 40 and 17. A semicolon in an expression is refused
// whatever the screen kind, as the last case shows on a library screen with group numbers that are
// in range.
TEST_F(NumInput410, GroupNumbersAboveFifteenAndExpressionsHoldingASemicolonAreRefused)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    const struct
    {
        int32_t group1;
        int32_t group2;
        int32_t screenKind;
        const char* expression;
        bool refused;
    } cases[] = {
        {16, 0, 0, "", true},
        {0, 16, 1, "", true},
        {15, 15, 1, "", false},
        {40, 17, 2, "", false},
        {1, 1, 0, "@D100*2", false},
        {1, 1, 0, "@D100*2; RETURN = 0", true},
        {1, 1, 2, ";", true},
    };
    for (const auto& c : cases)
    {
        LevelB(m_input) = c.group1;
        LevelA(m_input) = c.group2;
        // The use flag follows the text, so the cases with an empty expression test the group
        // numbers alone.
        UseExpression(m_input, 1) = c.expression[0] != '\0' ? 1 : 0;
        ExpressionText(m_input, 1) = c.expression;
        NumInput record;
        record.SetScreenKind(c.screenKind);
        // Counted per case, so that a refusal with no message and one with two messages cannot
        // cancel out in a total.
        const int shownBefore = shown;
        EXPECT_EQ(c.refused, ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(m_input); }, -1))
            << c.group1 << " " << c.group2 << " " << c.expression;
        EXPECT_EQ(c.refused ? 1 : 0, shown - shownBefore) << c.expression;
        if (c.refused)
            continue;
        NumInputRecord back = LoadedBack(Store(record), c.screenKind);
        EXPECT_EQ(c.group1, LevelB(back));
        EXPECT_EQ(c.group2, LevelA(back));
        EXPECT_EQ(CString(c.expression), ExpressionText(back, 1));
    }
    // Has to happen before the local counter behind the context goes out of scope.
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(NumInput410, TheFormatsTableMakesTheNumericInput)
{
    // Type code 507 must lead to this class both for the stored record and for the editor's
    // object. Each pointer takes ownership, and a null from the table fails the check without
    // being followed.
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(507, 0));
    EXPECT_NE(nullptr, dynamic_cast<NumInput*>(record.get()));
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(507));
    EXPECT_NE(nullptr, dynamic_cast<NumInputRecord*>(editor.get()));
}

TEST_F(NumInput410, ItsRowsReadBackUnchanged)
{
    m_services.m_screenSizes[m_input.m_OwnerKey] = POINT{320, 240};
    m_services.m_colourTexts[0] = "000";
    NumInput record;
    // Two addresses, the upper limit and the end point are cleared in a copy of the source. They
    // must return from the general and design rows as 300, 310, 300.0 and the fixture's end point,
    // while fields that no row carries are equal already.
    NumInputRecord read(m_input);
    InputAddressHandle(read) = 0;
    NumInputFields::SecondAddressHandle(read) = 0;
    NumInputFields::SetUpperLimit(read, 0);
    read.m_EndPoint = CPoint(0, 0);
    for (auto category : {CsvRowRoundTrip410::kGeneralRow, CsvRowRoundTrip410::kDesignRow})
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(record, m_input, read, category)) << category;
    EXPECT_EQ(300u, m_devices.m_addresses.at(InputAddressHandle(read) - 1).m_AddressNumber);
    EXPECT_EQ(310u, m_devices.m_addresses.at(NumInputFields::SecondAddressHandle(read) - 1).m_AddressNumber);
    EXPECT_EQ(300.0, NumInputFields::UpperLimit(read));
    EXPECT_EQ(m_input.m_EndPoint, read.m_EndPoint);
}

// Expression B, the numeric display's expression of the editor (its second), is stored first and flagged
// by bit 6 of the data-over bits; expression A, the editor's first, follows and is flagged by bit 7. Each
// reads back into its own fields.
TEST_F(NumInput410, ExpressionBIsStoredBeforeExpressionAEachWithItsOwnFlag)
{
    const struct
    {
        bool useA;
        bool useB;
        uint8_t dataOverBits;
    } cases[] = {{true, false, 0x8B}, {false, true, 0x4B}, {true, true, 0xCB}};
    // Every pass sets both use flags and both texts again, so nothing is left over from the case
    // before.
    for (const auto& c : cases)
    {
        UseExpression(m_input, 1) = c.useA ? 1 : 0;
        ExpressionText(m_input, 1) = c.useA ? "@D100*2" : "";
        UseExpression(m_input, 2) = c.useB ? 1 : 0;
        ExpressionText(m_input, 2) = c.useB ? "@D100+7" : "";
        NumInput record;
        record.FromEditorObject(m_input);
        const std::string stored = Store(record);
        // The last byte is the fixture's 0x0B with the expression flags added: 0x80 for A gives
        // 0x8B, 0x40 for B gives 0x4B, and both give 0xCB. The three bytes before it are the same
        // in every case and make the search specific. The cast is needed because braces do not
        // allow a uint8_t variable to narrow to char.
        const std::string flags = {'\x31', '\xFF', '\x01', static_cast<char>(c.dataOverBits)};
        EXPECT_NE(std::string::npos, stored.find(flags)) << int(c.dataOverBits);
        // The two texts differ, so each can be found on its own in the stored bytes; find gives
        // npos for one that was not stored.
        const size_t textA = stored.find("@D100*2");
        const size_t textB = stored.find("@D100+7");
        EXPECT_EQ(c.useA, textA != std::string::npos);
        EXPECT_EQ(c.useB, textB != std::string::npos);
        // The order can be compared only when both texts are there, since npos is larger than any
        // real offset.
        if (c.useA && c.useB)
        {
            EXPECT_LT(textB, textA);
        }
        NumInputRecord back = LoadedBack(stored, 0);
        // Checks for a swap: with only A in use, a load that mixed up the two blocks would switch
        // on expression 2 instead of 1.
        EXPECT_EQ(c.useA ? 1u : 0u, UseExpression(back, 1));
        EXPECT_EQ(c.useB ? 1u : 0u, UseExpression(back, 2));
        EXPECT_EQ(ExpressionText(m_input, 1), ExpressionText(back, 1));
        EXPECT_EQ(ExpressionText(m_input, 2), ExpressionText(back, 2));
    }
}
} // namespace CNumInputFileRecord410Tests
