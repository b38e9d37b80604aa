// Each installed serializer with the installed screen-object library: the font an engineer chose on the
// Format page of a numeric or character input, a numeric display or a calendar is, after the screen was
// saved and loaded, in the bytes the part draws its value with, and the numeric input's label byte is
// not taken for the font.
#include "SavedScreenPair.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace ValueFontsKeptTests
{
constexpr uint8_t kDotSize = 24; // the text size of a font sized in dots

enum class Kind
{
    numericInput,
    characterInput,
    numericDisplay,
    calendar
};

// A font the Format page can choose for a kind, and the code the loaded part draws with in the older
// format, which keeps no font of a numeric input, a numeric display or a calendar: they come back with 1.
struct ChosenFont
{
    Kind kind;
    uint8_t code;
    uint8_t loadedInOlderFormat;
};

const std::vector<ChosenFont>& ChosenFonts()
{
    static const std::vector<ChosenFont> fonts = {
        {Kind::numericInput, 1, 1},     {Kind::numericInput, 34, 1},    {Kind::numericInput, 50, 1},
        {Kind::numericInput, 66, 1},    {Kind::characterInput, 2, 2},   {Kind::characterInput, 34, 34},
        {Kind::characterInput, 50, 50}, {Kind::characterInput, 7, 7},   {Kind::numericDisplay, 34, 1},
        {Kind::numericDisplay, 66, 1},  {Kind::calendar, 34, 1},        {Kind::calendar, 66, 1}};
    return fonts;
}

std::shared_ptr<PartsRecord> NewPart(size_t index)
{
    switch (ChosenFonts()[index].kind)
    {
    case Kind::numericInput: return std::make_shared<NumInputRecord>();
    case Kind::characterInput: return std::make_shared<ChrInputRecord>();
    case Kind::numericDisplay: return std::make_shared<NumDisplayRecord>();
    case Kind::calendar: break;
    }
    return std::make_shared<CalendarRecord>();
}

class ValueFontsKept : public SavedScreenPair
{
protected:
    // The part as its Format page leaves it with the font chosen: the numeric input's page sets the
    // value's font code and the part's, the character input's page its text kind, the displays' page
    // their font code.
    static std::shared_ptr<PartsRecord> WithFont(size_t index)
    {
        const ChosenFont& font = ChosenFonts()[index];
        std::shared_ptr<PartsRecord> record = NewPart(index);
        auto& data = static_cast<DataPartsRecord&>(*record);
        if (font.kind == Kind::numericInput)
        {
            data.NumericalFontIdCopy() = font.code;
            data.m_TextKindByte = font.code;
        }
        else if (font.kind == Kind::characterInput)
            data.CharacterFontId() = font.code;
        else
            data.FontCode() = font.code;
        data.m_TextSize = kDotSize;
        data.m_OwnerKey = kScreenKey;
        data.m_StartPoint = CPoint(5 + 25 * static_cast<int>(index), 6);
        data.m_EndPoint = CPoint(25 + 25 * static_cast<int>(index), 26);
        return record;
    }

    bool OlderFormat() const { return std::strcmp(GetParam().file, InstalledSerializers().front().file) != 0; }
};

TEST_P(ValueFontsKept, TheChosenFontIsTheFontTheLoadedPartDrawsWith)
{
    std::vector<std::shared_ptr<PartsRecord>> saved;
    for (size_t i = 0; i < ChosenFonts().size(); ++i)
        saved.push_back(WithFont(i));
    SaveScreenOf(saved);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::shared_ptr<PartsRecord>> loaded = LoadedRecords(NewPart, ChosenFonts().size());
    ASSERT_EQ(loaded.size(), ChosenFonts().size());
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        const ChosenFont& font = ChosenFonts()[i];
        const int expected = OlderFormat() ? font.loadedInOlderFormat : font.code;
        auto& record = static_cast<DataPartsRecord&>(*loaded[i]);
        EXPECT_EQ(record.m_TypeCode, NewPart(i)->m_TypeCode) << i;
        if (font.kind == Kind::numericInput)
        {
            EXPECT_EQ(record.NumericalFontIdCopy(), expected) << "the value's font, code " << int(font.code);
            EXPECT_EQ(record.m_TextKindByte, expected) << "the part's font, code " << int(font.code);
            EXPECT_EQ(record.CharacterFontId(), 1) << "the extra byte, code " << int(font.code);
            EXPECT_EQ(record.m_LabelByte, NumInputRecord().m_LabelByte) << "the label byte, code " << int(font.code);
        }
        else if (font.kind == Kind::characterInput)
            EXPECT_EQ(record.CharacterFontId(), expected) << "the text kind, code " << int(font.code);
        else
            EXPECT_EQ(record.m_TextKindByte, expected) << "the display's font, code " << int(font.code) << " at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CurrentAndOlderFormat, ValueFontsKept,
    ::testing::ValuesIn(InstalledSerializers()));
} // namespace ValueFontsKeptTests
