// The harness rows of the format-2.00 lamp, picture display and calendar: one a branch whose layout
// differs, each loaded from its layout table's bytes, its size by the layout's formula, refused when
// cut short, and checked for the editor fields its branch decides.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Format200/Records/CCalendarFileRecord.h"
#include "Format200/Records/CLampFileRecord.h"
#include "Format200/Records/CPictureDisplayFileRecord.h"
#include "LampPictureCalendarGoldens200.h"
#include "LoadRows200.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace
{
using namespace LampPictureCalendarGoldens200;

// Each list item is one 32-bit number, so only the two counts matter; an empty list adds nothing.
uint32_t ListBytes(const std::vector<uint32_t>& first, const std::vector<uint32_t>& second)
{
    return 4 * static_cast<uint32_t>(first.size() + second.size());
}

// 24 + 68, the three texts less their remainders by 4, four bytes a design item.
uint32_t LampSize(const Lamp& lamp)
{
    // The texts are shortened one by one here, while a calendar shortens the sum of its two. "A
    // longer comment" has 16 characters, so nothing is taken off and it adds all 16.
    return 24 + 68 + Trunc4(lamp.comment) + Trunc4(lamp.firstText) + Trunc4(lamp.secondText) +
           ListBytes(lamp.firstList, lamp.secondList);
}

// 24 + 32, the comment less its remainder by 4, four bytes a picture.
uint32_t PictureDisplaySize(const PictureDisplay& display)
{
    return 24 + 32 + Trunc4(display.comment) + 4 * static_cast<uint32_t>(display.pictures.size());
}

// 24 + 63 + L1 + L2 - ((L1 + L2 - 1) mod 4), the remainder taken 0 to 3, four bytes a design item.
uint32_t CalendarSize(const Calendar& calendar)
{
    // The length is kept signed because two empty texts give 0, and the next line subtracts 1 from
    // it.
    const int length = static_cast<int>(calendar.firstText.size() + calendar.comment.size());
    // In C++ the remainder of -1 by 4 is -1, so 4 is added and the remainder taken again. Length 0
    // gives 3 and a size of 24 + 63 - 3 = 84; length 5 gives 0 and 92, both before the design
    // items.
    const int remainder = ((length - 1) % 4 + 4) % 4;
    return static_cast<uint32_t>(24 + 63 + length - remainder) + ListBytes(calendar.firstList, calendar.secondList);
}

std::vector<RecordKindRow> Rows()
{
    // Display mode 3 is the branch that shows pictures, which the row checks as design kind 1.
    // Both design lists are emptied, so the size formula is also tried without list bytes.
    Lamp pictures;
    pictures.lampMode = 1;
    pictures.displayMode = 3;
    pictures.firstList = {};
    pictures.secondList = {};
    pictures.comment = "A longer comment";
    // With no pictures and no comment, the size comes down to the fixed 24 + 32 bytes.
    PictureDisplay empty;
    empty.pictures = {};
    empty.comment = "";
    // The two texts have 2 + 3 = 5 characters, a sum whose remainder is 0, so the formula keeps
    // the full length.
    Calendar joined;
    joined.firstText = "ab";
    joined.comment = "cde";
    // Display kind 2 is the branch without a design, checked below through address mode 1.
    Calendar withoutTexts;
    withoutTexts.firstText = "";
    withoutTexts.displayKind = 2;
    // A row's size comes from the formulas above and not from the length of its bytes, so the two
    // check each other. The type code must match the record class named in the template arguments.
    return {
        CheckedLoadRow200<ser200::CLampFileRecord, LampRecord>("Lamp_Plain", 509, LampBytes(Lamp()), LampSize(Lamp()),
                                                 [](LampRecord& back) { EXPECT_EQ(2u, back.LampKind()); }),
        CheckedLoadRow200<ser200::CLampFileRecord, LampRecord>("Lamp_Pictures", 509, LampBytes(pictures), LampSize(pictures),
                                                 [](LampRecord& back) { EXPECT_EQ(1, back.DesignKind()); }),
        CheckedLoadRow200<ser200::CPictureDisplayFileRecord, PictureDisplayRecord>(
            "PictureDisplay_ThreePictures", 510, PictureDisplayBytes({}), PictureDisplaySize({}),
            [](PictureDisplayRecord& back) { EXPECT_EQ(3, back.m_PictureNumbers.GetSize()); }),
        CheckedLoadRow200<ser200::CPictureDisplayFileRecord, PictureDisplayRecord>(
            "PictureDisplay_None", 510, PictureDisplayBytes(empty), PictureDisplaySize(empty),
            [](PictureDisplayRecord& back) { EXPECT_EQ(0, back.m_PictureNumbers.GetSize()); }),
        CheckedLoadRow200<ser200::CCalendarFileRecord, CalendarRecord>("Calendar_JointTexts", 520, CalendarBytes(joined),
                                                         CalendarSize(joined),
                                                         [](CalendarRecord& back) { EXPECT_EQ(3u, back.Content()); }),
        CheckedLoadRow200<ser200::CCalendarFileRecord, CalendarRecord>("Calendar_WithoutDesign", 520, CalendarBytes(withoutTexts),
                                                         CalendarSize(withoutTexts),
                                                         [](CalendarRecord& back) { EXPECT_EQ(1u, back.AddressMode()); }),
    };
}
} // namespace

class LampsPicturesAndCalendars200Rows : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    // Google Test builds a new fixture for each row, so no row sees services another one has used.
    RecordKindServices m_services;
};

TEST_P(LampsPicturesAndCalendars200Rows, LoadsItsLayoutStoresNothingAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

// Google Test needs each generated name to be unique and made of letters, digits and underscores,
// so a new row must keep to that. Rows() runs before a fixture exists and therefore cannot use
// m_services.
INSTANTIATE_TEST_SUITE_P(Format200, LampsPicturesAndCalendars200Rows, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info)
                         { return RecordKindHarness::NameOf(info.param); });
