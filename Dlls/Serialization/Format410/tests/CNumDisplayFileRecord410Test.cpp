// The format-4.10 numeric display against bytes built from its layout table: the command head and
// trigger block, the header and texts, the data address, the separator, the format block, the limits,
// the design with both lists, the second address, the colour block and the expression block; loaded
// and stored back byte for byte and given back to the editor, and an expression holding ";" refused.
#include "Format410/Records/CNumDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"
#include "CUsedTagSet.h"
#include "CsvRowRoundTrip410.h"

using namespace NumericEditorFields;


namespace
{
using NumDisplay = ser410::CNumDisplayFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

class NumDisplay410 : public ::testing::Test
{
protected:
    NumDisplay410()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        NumDisplayRecord& d = m_display;
        d.NameText() = "N1";
        d.m_Comment = "tank level";
        d.m_StartPoint = CPoint(10, 20);
        d.m_EndPoint = CPoint(60, 40);
        HeadFlag(d) = 1;
        ValueAddressHandle(d) = m_devices.Add(1, 2, 300, 255, "D300");
        TypeFlag(d) = 1;
        DataType(d) = 4;
        FormatOptionB(d) = 0;
        DecimalPointChar(d) = 3;
        UseSecondAddress(d) = 1;
        SecondAddressHandle(d) = m_devices.Add(1, 2, 310, 255, "D310");
        UseDecimalPoint(d) = 1;
        DecimalPlaces(d) = 2;
        DisplayMode(d) = 1;
        FormatOptionC(d) = 1;
        DigitCount(d) = 6;
        Font1(d) = 3;
        Font2(d) = 4;
        PartFontCode(d) = 1;
        StyleCode(d) = 3;
        MagnifyX(d) = 2;
        MagnifyY(d) = 0;
        ValueAlign(d) = 1;
        VerticalAlign(d) = 3;
        TextColour(d) = 5 * 0x010101u;
        PlateColour(d) = 3 * 0x010101u;
        DesignType(d) = 1; // a picture design: the first colour is stored all the same
        UseLowerLimit(d) = 1;
        UseUpperLimit(d) = 1;
        SetLowerLimit(d, -2.0);
        SetUpperLimit(d, 4000.0);
        UseThirdAddress(d) = 1;
        ThirdAddressHandle(d) = m_devices.Add(1, 0, 400, 255, "D400");
        LimitOption4(d) = 1;
        LevelB(d) = 6;
        ExtraFlag(d) = 1;
        ExtraByte(d) = 3;
        ExtraNumber(d) = -5;
    }

    NumDisplayRecord LoadedBack(const std::string& bytes, int32_t screenKind)
    {
        NumDisplay loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        NumDisplayRecord back;
        DisplayMode(back) = 2;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    ScriptCompilerDouble m_scripts{m_services.m_process};
    NumDisplayRecord m_display;
};
} // namespace

TEST_F(NumDisplay410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    for (int32_t screenKind : {0, 1, 2})
    {
        NumDisplay record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_display);
        const std::string expected = golden410::NumDisplayGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        NumDisplayRecord back = LoadedBack(expected, screenKind);
        EXPECT_EQ(515, back.m_TypeCode);
        EXPECT_EQ(m_display.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(4u, DataType(back));
        EXPECT_EQ(3u, DecimalPointChar(back));
        EXPECT_EQ(6u, DigitCount(back));
        EXPECT_EQ(4000.0, UpperLimit(back));
        EXPECT_EQ(-2.0, LowerLimit(back));
        EXPECT_EQ(0, MagnifyY(back));
        EXPECT_EQ(2, MagnifyX(back));
        EXPECT_EQ(6, LevelB(back)) << screenKind;
        EXPECT_EQ(2u, DisplayMode(back)); // not stored, kept
        EXPECT_EQ(PlateColour(m_display), PlateColour(back));
        EXPECT_EQ(310u, m_devices.m_addresses.at(SecondAddressHandle(back) - 1).m_AddressNumber);
    }
}

TEST_F(NumDisplay410, AnExpressionIsStoredAndOneHoldingASemicolonIsRefused)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    const struct
    {
        const char* text;
        bool refused;
    } cases[] = {{"@D100*2", false}, {"@D100*2;RETURN = 0", true}, {"1;", true}};
    for (const auto& c : cases)
    {
        UseExpression(m_display, 2) = 1;
        ExpressionText(m_display, 2) = c.text;
        NumDisplay record;
        EXPECT_EQ(c.refused, ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(m_display); }, -1))
            << c.text;
        if (c.refused)
            continue;
        EXPECT_EQ(0x40, record.m_Body.m_LimitBits & 0x40);
        NumDisplayRecord back = LoadedBack(Store(record), 0);
        EXPECT_EQ(1u, UseExpression(back, 2));
        EXPECT_EQ(CString(c.text), ExpressionText(back, 2));
    }
    EXPECT_EQ(2, shown);
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(NumDisplay410, AStoredExpressionHoldingASemicolonIsNeverCheckedAndNamesNoAddress)
{
    TriggerConditionDouble conditions(m_services.m_process, m_devices);
    UseExpression(m_display, 2) = 1;
    ExpressionText(m_display, 2) = "@D100*2";
    m_devices.Add(1, 0, 100, 255, "D100");
    NumDisplay record;
    record.FromEditorObject(m_display);
    CUsedTagSet usedByTheExpression;
    record.CollectUsedTagRefs(usedByTheExpression);
    record.m_Expression.m_Text = "@D1;0*2"; // as a damaged or foreign file may hold it
    NumDisplay loaded;
    ArchiveImage::Load(Store(record), [&](CArchive& ar) { loaded.Serialize(ar); });
    std::vector<std::string> sources;
    m_scripts.window.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SCRIPT_CHECK_TEXT && message != WM_SCRIPT_COMPILE)
                return 0;
            auto* request = reinterpret_cast<DataBlockRecord*>(lParam);
            sources.emplace_back(static_cast<LPCSTR>(request->m_SourceText));
            if (message == WM_SCRIPT_CHECK_TEXT)
                ScriptCompilerDouble::AddReferences(*request);
            return 1;
        });
    NumDisplayRecord back;
    loaded.ToEditorObject(back);
    CUsedTagSet used;
    loaded.CollectUsedTagRefs(used);
    EXPECT_EQ(0, ExpressionHandles(back, 2).GetSize());
    EXPECT_EQ(usedByTheExpression.GetCount() - 1, used.GetCount()); // all but the expression's D100
    for (const std::string& source : sources)
        EXPECT_EQ(std::string::npos, source.find("@D1;0")) << source;
}

TEST_F(NumDisplay410, TheFormatsTableMakesTheNumericDisplay)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(515, 0));
    EXPECT_NE(nullptr, dynamic_cast<NumDisplay*>(record.get()));
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(515));
    EXPECT_NE(nullptr, dynamic_cast<NumDisplayRecord*>(editor.get()));
}

TEST_F(NumDisplay410, ItsRowsReadBackUnchanged)
{
    m_services.m_screenSizes[m_display.m_OwnerKey] = POINT{320, 240};
    m_services.m_colourTexts[0] = "000";
    NumDisplay record;
    NumDisplayRecord read(m_display);
    ValueAddressHandle(read) = 0;
    SecondAddressHandle(read) = 0;
    SetUpperLimit(read, 0);
    read.m_EndPoint = CPoint(0, 0);
    for (auto category : {CsvRowRoundTrip410::kGeneralRow, CsvRowRoundTrip410::kDesignRow})
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(record, m_display, read, category)) << category;
    EXPECT_EQ(300u, m_devices.m_addresses.at(ValueAddressHandle(read) - 1).m_AddressNumber);
    EXPECT_EQ(310u, m_devices.m_addresses.at(SecondAddressHandle(read) - 1).m_AddressNumber);
    EXPECT_EQ(4000.0, UpperLimit(read));
    EXPECT_EQ(m_display.m_EndPoint, read.m_EndPoint);
}
