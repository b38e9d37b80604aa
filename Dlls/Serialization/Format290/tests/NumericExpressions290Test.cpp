// The expressions of the format-2.90 numeric display (one) and numeric input (two), as the 2.90 factory
// makes their records: each expression the editor turns on is stored with its text, and a load gives the
// editor back its flag and text, the record storing back byte for byte; one the editor leaves off stores
// no text. A record cut inside an expression's text is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "PartRecordFills.h"
#include "RecordKindRows410.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace NumericExpressions290Test
{
// Neither text contains the other, so finding one in the stored bytes says nothing about the
// other. Both name D100, the address the fixture registers.
constexpr const char* kFirst = "@D100*2";
constexpr const char* kSecond = "@D100+7";

std::unique_ptr<CFileRecord> NewRecord(int32_t typeCode)
{
    // The raw pointer from the factory is owned here from the start; StoredAndLoadedBack checks it
    // for null before use.
    return std::unique_ptr<CFileRecord>(ser290::kMivo290Profile.records.makeRecord(typeCode, 0));
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class NumericExpressions290 : public ::testing::Test
{
protected:
    NumericExpressions290()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        m_devices.Add(1, 0, 100, 255, "D100");
    }

    // The stored bytes of the editor record, which must load whole, store back alike and fill back.
    std::string StoredAndLoadedBack(int32_t typeCode, PartsRecord& given, PartsRecord& back)
    {
        std::unique_ptr<CFileRecord> record = NewRecord(typeCode);
        // An ASSERT needs a function returning void, so the failure is noted here and the empty
        // string returned by hand.
        EXPECT_NE(record, nullptr);
        if (!record)
            return {};
        record->FromEditorObject(given);
        const std::string stored = Store(*record);
        // A second, fresh record does the loading, so whatever it stores again must have come from
        // the bytes and not from the editor object.
        std::unique_ptr<CFileRecord> loaded = NewRecord(typeCode);
        ArchiveImage::Load(stored, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(stored, Store(*loaded));
        EXPECT_EQ(stored.size(), loaded->GetRecordSize());
        // Set after both comparisons, so it cannot alter the bytes compared; it is there for
        // ToEditorObject. The cast is unchecked and relies on the type code having made a part
        // record.
        static_cast<CPartFileRecord&>(*loaded).m_Anchor = {10, 20};
        loaded->ToEditorObject(back);
        return stored;
    }

    // Declared first because the doubles below are built from its m_process; members are destroyed
    // in reverse order, so it also outlives them.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    ScriptCompilerDouble m_scripts{m_services.m_process};
};

// Flag and text are set together: an expression turned off gets flag 0 and an empty text, which is
// what the editor object must show after the load.
void SetExpression(PartsRecord& part, int expression, bool on, const char* text)
{
    UseExpression(part, expression) = on ? 1 : 0;
    ExpressionText(part, expression) = on ? text : "";
}

TEST_F(NumericExpressions290, EachExpressionTurnedOnIsStoredAndGivenBack)
{
    // Here first stands for expression 1 and second for expression 2. A display has expression 2
    // alone, so its rows keep first false, and the search for kFirst then checks that no such text
    // was stored.
    const struct
    {
        const char* name;
        int32_t typeCode;
        bool first;
        bool second;
    } cases[] = {{"display, none", TYPE_NUM_DISPLAY, false, false},
                 {"display, its expression", TYPE_NUM_DISPLAY, false, true},
                 {"input, none", TYPE_NUM_INPUT, false, false},
                 {"input, the display's expression alone", TYPE_NUM_INPUT, false, true},
                 {"input, its own alone", TYPE_NUM_INPUT, true, false},
                 {"input, both", TYPE_NUM_INPUT, true, true}};
    for (const auto& c : cases)
    {
        // Made anew for each case, so no flag or text carries over from the one before.
        NumDisplayRecord display, displayBack;
        NumInputRecord input, inputBack;
        rows410::FillNumDisplay(display, m_devices);
        partfills::NumInput(input, m_devices);
        // The cast on one arm gives both arms the common base type; without it the conditional has
        // two different record classes and does not compile.
        PartsRecord& given = c.typeCode == TYPE_NUM_DISPLAY ? static_cast<PartsRecord&>(display) : input;
        PartsRecord& back = c.typeCode == TYPE_NUM_DISPLAY ? static_cast<PartsRecord&>(displayBack) : inputBack;
        if (c.typeCode == TYPE_NUM_INPUT)
            SetExpression(given, 1, c.first, kFirst);
        SetExpression(given, 2, c.second, kSecond);

        const std::string stored = StoredAndLoadedBack(c.typeCode, given, back);
        EXPECT_EQ(c.first, stored.find(kFirst) != std::string::npos) << c.name;
        EXPECT_EQ(c.second, stored.find(kSecond) != std::string::npos) << c.name;
        if (c.typeCode == TYPE_NUM_INPUT)
        {
            EXPECT_EQ(c.first ? 1u : 0u, UseExpression(back, 1)) << c.name;
            EXPECT_EQ(ExpressionText(given, 1), ExpressionText(back, 1)) << c.name;
        }
        EXPECT_EQ(c.second ? 1u : 0u, UseExpression(back, 2)) << c.name;
        EXPECT_EQ(ExpressionText(given, 2), ExpressionText(back, 2)) << c.name;
    }
}

TEST_F(NumericExpressions290, ARecordCutInsideAnExpressionsTextIsRefused)
{
    for (int32_t typeCode : {TYPE_NUM_DISPLAY, TYPE_NUM_INPUT})
    {
        NumDisplayRecord display, displayBack;
        NumInputRecord input, inputBack;
        rows410::FillNumDisplay(display, m_devices);
        partfills::NumInput(input, m_devices);
        PartsRecord& given = typeCode == TYPE_NUM_DISPLAY ? static_cast<PartsRecord&>(display) : input;
        PartsRecord& back = typeCode == TYPE_NUM_DISPLAY ? static_cast<PartsRecord&>(displayBack) : inputBack;
        // Expression 2 is the one both kinds have, so the same cut serves for both.
        SetExpression(given, 2, true, kSecond);
        const std::string stored = StoredAndLoadedBack(typeCode, given, back);
        const size_t text = stored.find(kSecond);
        // Must stop here if the text is missing: npos + 3 wraps round to 2, and the cut would be a
        // two-byte record, refused for another reason.
        ASSERT_NE(text, std::string::npos) << typeCode;
        // Keeps "@D1" of the seven characters of "@D100+7", so the bytes end within the text
        // itself.
        const std::string cut = stored.substr(0, text + 3);
        std::unique_ptr<CFileRecord> loaded = NewRecord(typeCode);
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(cut, [&](CArchive& ar) { loaded->Serialize(ar); }); }, -1))
            << typeCode;
    }
}
} // namespace NumericExpressions290Test
