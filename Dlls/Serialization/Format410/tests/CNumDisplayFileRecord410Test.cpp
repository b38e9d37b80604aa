// The format-4.10 numeric display's expression: stored and given back to the editor, one holding ";"
// refused on save and never checked when a file holds it; and its text-table rows. Its layout on
// each screen kind is a row of the record-kind harness (RecordKindRows410).
#include "Format410/Records/CNumDisplayFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBox.h"
#include "RecordKindRows410.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"
#include "CUsedTagSet.h"
#include "CsvRowRoundTrip410.h"

using namespace NumericEditorFields;

namespace CNumDisplayFileRecord410Tests
{
using NumDisplay = ser410::CNumDisplayFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Answers each message box with IDOK without showing it and counts it in the int behind the
// context pointer, so a test can tell how many refusals were reported.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

// All the doubles take their process from m_services, which therefore has to be declared before
// them. m_scripts takes the place of the script window that expressions are sent to, and its
// window can be given a script of its own by a test.
class NumDisplay410 : public ::testing::Test
{
protected:
    NumDisplay410()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        rows410::FillNumDisplay(m_display, m_devices);
    }

    // The screen kind has to be known before the bytes are read. Storing the loaded record must
    // give the same bytes and the announced size before the editor gets anything, so a fault in
    // the layout is not mistaken for one in the conversion.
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

// A semicolon anywhere in the expression makes the save fail with cause -1 and one message, even
// at the very end as in "1;". The accepted text must come back unchanged along with its use flag.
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
        // The display keeps its expression in the editor's second expression field, hence the 2
        // here and in the checks.
        UseExpression(m_display, 2) = 1;
        ExpressionText(m_display, 2) = c.text;
        NumDisplay record;
        EXPECT_EQ(c.refused, ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(m_display); }, -1))
            << c.text;
        // After a refused save there is no complete record to load back, so only the refusal
        // itself is checked.
        if (c.refused)
            continue;
        // Bit 6 of the limit bits tells that an expression is stored.
        EXPECT_EQ(0x40, record.m_Body.m_LimitBits & 0x40);
        NumDisplayRecord back = LoadedBack(Store(record), 0);
        EXPECT_EQ(1u, UseExpression(back, 2));
        EXPECT_EQ(CString(c.text), ExpressionText(back, 2));
    }
    // Two of the three cases hold a semicolon, and each may report itself only once.
    EXPECT_EQ(2, shown);
    AfxSetMessageBoxHandler(previous, previousContext);
}

// The save refuses a semicolon but a load does not. This test puts such a text into a file and
// follows it through the load and the conversion: it must never be sent to the script window, and
// it must add no address to the used ones.
TEST_F(NumDisplay410, AStoredExpressionHoldingASemicolonIsNeverCheckedAndNamesNoAddress)
{
    TriggerConditionDouble conditions(m_services.m_process, m_devices);
    UseExpression(m_display, 2) = 1;
    ExpressionText(m_display, 2) = "@D100*2";
    // Registered before the save, so that the expression's reference to D100 has an address to
    // point at and is counted among the used ones.
    m_devices.Add(1, 0, 100, 255, "D100");
    NumDisplay record;
    record.FromEditorObject(m_display);
    // The count taken while the expression is still valid. It includes D100 and serves as the
    // measure for the damaged record further down.
    CUsedTagSet usedByTheExpression;
    record.CollectUsedTagRefs(usedByTheExpression);
    // Written straight into the record after FromEditorObject, which would have refused it.
    record.m_Expression.m_Text = "@D1;0*2"; // as a damaged or foreign file may hold it
    NumDisplay loaded;
    ArchiveImage::Load(Store(record), [&](CArchive& ar) { loaded.Serialize(ar); });
    std::vector<std::string> sources;
    // Records the text of each check and compile request, so that the test can look through all
    // that was sent. Other messages are answered with 0. A check request also gets its references
    // filled in, so valid expressions are still handled as usual.
    m_scripts.window.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SCRIPT_CHECK_TEXT && message != WM_SCRIPT_COMPILE)
                return 0;
            auto* request = reinterpret_cast<DataBlockRecord*>(lParam);
            // Copied into a string of its own, because the list is read only after the conversion
            // has finished.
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
    // Exactly one fewer than with the valid expression: D100 is gone, while the display's other
    // addresses are still counted.
    EXPECT_EQ(usedByTheExpression.GetCount() - 1, used.GetCount()); // all but the expression's D100
    // Looks for the damaged text inside each source, since an expression may be sent as part of a
    // longer text. An empty list passes as well; what matters is that this text is in none of
    // them.
    for (const std::string& source : sources)
        EXPECT_EQ(std::string::npos, source.find("@D1;0")) << source;
}

TEST_F(NumDisplay410, ItsRowsReadBackUnchanged)
{
    m_services.m_screenSizes[m_display.m_OwnerKey] = POINT{320, 240};
    m_services.m_colourTexts[0] = "000";
    NumDisplay record;
    // Begins as a copy, then loses both addresses, the upper limit and the end point. Only the
    // rows can bring back 300, 310, 4000 and the end point; all other fields match from the start
    // and fail only if the reading spoils them.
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
} // namespace CNumDisplayFileRecord410Tests
