// Each installed serializer with the installed screen-object library: the font an engineer chose on a
// numeric or character input's Format page is, after the screen was saved and loaded, in the bytes the
// part draws its value with, and the numeric input's label byte is not taken for the font.
#include "SavedScreenPair.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace
{
constexpr uint8_t kDotSize = 24; // the text size of a font sized in dots

// A font the Format page can choose for a kind, and the code the loaded part draws with in the older
// format, which keeps no font of a numeric input: its loaded part has the new record's.
struct ChosenFont
{
    bool numeric;
    uint8_t code;
    uint8_t loadedInOlderFormat;
};

const std::vector<ChosenFont>& ChosenFonts()
{
    static const std::vector<ChosenFont> fonts = {{true, 1, 1},  {true, 34, 1},   {true, 50, 1},   {true, 66, 1},
                                                  {false, 2, 2}, {false, 34, 34}, {false, 50, 50}, {false, 7, 7}};
    return fonts;
}

std::shared_ptr<PartsRecord> NewInput(size_t index)
{
    if (ChosenFonts()[index].numeric)
        return std::make_shared<NumInputRecord>();
    return std::make_shared<ChrInputRecord>();
}

class InputFontsKept : public SavedScreenPair
{
protected:
    // The input as its Format page leaves it with the font chosen: the numeric input's page sets the
    // value's font code and the part's, the character input's page its text kind.
    static std::shared_ptr<PartsRecord> WithFont(size_t index)
    {
        const ChosenFont& font = ChosenFonts()[index];
        std::shared_ptr<PartsRecord> record = NewInput(index);
        auto& data = static_cast<DataPartsRecord&>(*record);
        if (font.numeric)
        {
            data.NumericalFontIdCopy() = font.code;
            data.m_TextKindByte = font.code;
        }
        else
            data.CharacterFontId() = font.code;
        data.m_TextSize = kDotSize;
        data.m_OwnerKey = kScreenKey;
        data.m_StartPoint = CPoint(5 + 35 * static_cast<int>(index), 6);
        data.m_EndPoint = CPoint(35 + 35 * static_cast<int>(index), 26);
        return record;
    }

    bool OlderFormat() const { return std::strcmp(GetParam().file, InstalledSerializers().front().file) != 0; }
};
} // namespace

TEST_P(InputFontsKept, TheChosenFontIsTheFontTheLoadedPartDrawsWith)
{
    std::vector<std::shared_ptr<PartsRecord>> saved;
    for (size_t i = 0; i < ChosenFonts().size(); ++i)
        saved.push_back(WithFont(i));
    SaveScreenOf(saved);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::shared_ptr<PartsRecord>> loaded = LoadedRecords(NewInput, ChosenFonts().size());
    ASSERT_EQ(loaded.size(), ChosenFonts().size());
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        const ChosenFont& font = ChosenFonts()[i];
        const int expected = OlderFormat() ? font.loadedInOlderFormat : font.code;
        auto& record = static_cast<DataPartsRecord&>(*loaded[i]);
        if (font.numeric)
        {
            EXPECT_EQ(record.m_TypeCode, 507u) << i;
            EXPECT_EQ(record.NumericalFontIdCopy(), expected) << "the value's font, code " << int(font.code);
            EXPECT_EQ(record.m_TextKindByte, expected) << "the part's font, code " << int(font.code);
            EXPECT_EQ(record.CharacterFontId(), 1) << "the extra byte, code " << int(font.code);
            EXPECT_EQ(record.m_LabelByte, NumInputRecord().m_LabelByte) << "the label byte, code " << int(font.code);
        }
        else
        {
            EXPECT_EQ(record.m_TypeCode, 508u) << i;
            EXPECT_EQ(record.CharacterFontId(), expected) << "the text kind, code " << int(font.code);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CurrentAndOlderFormat, InputFontsKept,
    ::testing::ValuesIn(InstalledSerializers()));
