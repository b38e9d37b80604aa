// The format-2.00 part bases: the value maps their kinds pass stored codes through, and the button base
// (its stored head, size and conversion) through a button kind of this test's own that reads the head
// alone, since the base is the whole of its stream.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "ArchiveImage.h"
#include "ArchiveLoadFails.h"
#include "CCrossRefRegistry.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/CButtonFileRecord.h"
#include "Format200/Records/ValueMaps200.h"
#include "Format200/Serializer200Builds.h"
#include "PartGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "SeededMutation.h"

namespace PartBases200Test
{
using PartGoldens200::Button;
using PartGoldens200::ButtonBytes;

// One expected result of one map. The map's name is kept beside the function because a
// std::function cannot tell which map it holds.
struct MapCase
{
    const char* map;
    // Taking and giving int lets maps of different parameter types share the table, and lets a row
    // pass more than a byte: 0x0102 through NormalizeCode12 is expected to give 2, the value of
    // its low byte.
    std::function<int(int)> convert;
    int input;
    int expected;
};

// clang-format off
const MapCase kMaps[] = {
    {"MapCode012", ser200::MapCode012, 0, 0}, {"MapCode012", ser200::MapCode012, 2, 2},
    {"MapCode012", ser200::MapCode012, 3, 0}, {"MapCode012", ser200::MapCode012, -1, 0},
    {"NormalizeCode12", ser200::NormalizeCode12, 1, 1}, {"NormalizeCode12", ser200::NormalizeCode12, 2, 2},
    {"NormalizeCode12", ser200::NormalizeCode12, 0, 0}, {"NormalizeCode12", ser200::NormalizeCode12, 0x0102, 2},
    {"NormalizeCode12", ser200::NormalizeCode12, 3, 0},
    {"ReverseCode012", ser200::ReverseCode012, 0, 2}, {"ReverseCode012", ser200::ReverseCode012, 1, 1},
    {"ReverseCode012", ser200::ReverseCode012, 2, 0}, {"ReverseCode012", ser200::ReverseCode012, 7, 2},
    {"ScaleCodeToModel", ser200::ScaleCodeToModel, 2, 2}, {"ScaleCodeToModel", ser200::ScaleCodeToModel, 8, 8},
    {"ScaleCodeToModel", ser200::ScaleCodeToModel, 5, 1}, {"ScaleCodeToModel", ser200::ScaleCodeToModel, 0, 1},
    {"LineCodeToModel", ser200::LineCodeToModel, 2, 1}, {"LineCodeToModel", ser200::LineCodeToModel, 6, 5},
    {"LineCodeToModel", ser200::LineCodeToModel, 1, 0}, {"LineCodeToModel", ser200::LineCodeToModel, 7, 0},
    {"MarkCodeToModel", ser200::MarkCodeToModel, 5, 5}, {"MarkCodeToModel", ser200::MarkCodeToModel, 4, -1},
    {"MarkCodeToModel", ser200::MarkCodeToModel, 0, -1},
    {"StyleCodeToModel", ser200::StyleCodeToModel, 2, 3}, {"StyleCodeToModel", ser200::StyleCodeToModel, 4, 5},
    {"StyleCodeToModel", ser200::StyleCodeToModel, 8, 6}, {"StyleCodeToModel", ser200::StyleCodeToModel, 13, 11},
    {"StyleCodeToModel", ser200::StyleCodeToModel, 5, 1}, {"StyleCodeToModel", ser200::StyleCodeToModel, 14, 1},
    {"HalfWidthScaleCodeToModel", ser200::HalfWidthScaleCodeToModel, 1, 0},
    {"HalfWidthScaleCodeToModel", ser200::HalfWidthScaleCodeToModel, 8, 4},
    {"HalfWidthScaleCodeToModel", ser200::HalfWidthScaleCodeToModel, 2, 1},
    {"TextStyleCodeToModel", ser200::TextStyleCodeToModel, 0, 1},
    {"TextStyleCodeToModel", ser200::TextStyleCodeToModel, 2, 3},
    {"TextStyleCodeToModel", ser200::TextStyleCodeToModel, 3, 1},
};
// clang-format on

TEST(PartValueMaps200, EachMapGivesItsTablesValue)
{
    // EXPECT_EQ does not stop the loop, so one run reports each wrong row with its map and input.
    for (const MapCase& row : kMaps)
        EXPECT_EQ(row.convert(row.input), row.expected) << row.map << "(" << row.input << ")";
}

// A button kind that stores the button head alone.
class HeadOnlyButton : public ser200::CButtonFileRecord<::CBitButtonFileRecord>
{
public:
    // Reads the head and nothing after it; a storing archive is left untouched, so this kind
    // cannot produce its own test bytes and they come from ButtonBytes.
    void Serialize(CArchive& ar) override
    {
        if (!ar.IsStoring())
            ReadButtonHead(ar);
    }
    // With no fields beyond the head, the head's size is the whole record's, which lets the tests
    // compare it with the length of the bytes read.
    uint32_t GetRecordSize() const override { return ButtonHeadSize(); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        // The cast is unchecked: the caller has to pass an editor record derived from
        // ButtonPartsRecord, as the BitButtonRecord of these tests is.
        ButtonPartToEditor(static_cast<ButtonPartsRecord&>(editorRecord));
    }
};

// Each test gets a fresh fixture, but within a test all conversions go through the one m_button.
// What a test asks of m_button after Converted therefore concerns the head read last.
class ButtonBase200 : public PartRecords200Fixture
{
protected:
    // The head read at the anchor and converted, with the library screen's picture list when given.
    BitButtonRecord Converted(const Button& stored, int16_t x = 5, int16_t y = 7,
                              ser200::PictureRenumbering* pictures = nullptr)
    {
        // The profile and the anchor are not part of the stored head, so they are given to the
        // record from outside before the load. The anchor becomes the editor record's start point.
        m_button.SetProfile(ser200::kBrax200Profile);
        ObjectIndexEntry entry;
        entry.m_Family.m_AnchorX = x;
        entry.m_Family.m_AnchorY = y;
        m_button.SetAnchorPair(entry);
        const std::string bytes = ButtonBytes(stored);
        ArchiveImage::Load(bytes, [this](CArchive& ar) { m_button.Serialize(ar); });
        // The size is worked out from the lists and texts just read, so a miscounted list or text
        // shows here in each test that converts a button.
        EXPECT_EQ(m_button.GetRecordSize(), bytes.size());
        // Set on every call, null included, so that a list given to an earlier conversion does not
        // stay in use. The list remains the caller's and has to outlive the conversion.
        m_button.UsePictureRenumbering(pictures);
        BitButtonRecord button;
        m_button.ToEditorObject(button);
        return button;
    }
    HeadOnlyButton m_button;
};

// 80 bytes with empty texts and lists; each list item 4 more, each text its padded length.
TEST_F(ButtonBase200, TheHeadsSizeCountsItsListsAndTexts)
{
    // The second list is not cleared because a default Button already leaves it empty, as the 80
    // bytes expected below bear out.
    Button stored;
    stored.firstList.clear();
    stored.firstText = stored.secondText = "";
    Converted(stored);
    EXPECT_EQ(m_button.GetRecordSize(), 80u);
    stored.firstList = {1, 2};
    stored.secondList = {3};
    stored.firstText = "abcd";
    stored.secondText = "abc";
    Converted(stored);
    // Three list items of 4 bytes make the 12. The text "abcd" takes 4 bytes more than an empty
    // one, while "abc" fits in the word that an empty text already occupies.
    EXPECT_EQ(m_button.GetRecordSize(), 80u + 12 + 4);
    // A list of 21 items has to fail the read. This goes round Converted, which expects its load
    // to succeed.
    stored.secondList.assign(21, 0);
    EXPECT_TRUE(ArchiveLoadFails(ButtonBytes(stored), [this](CArchive& ar) { m_button.Serialize(ar); }));
}

TEST_F(ButtonBase200, AButtonConvertsItsHead)
{
    // Registered before the conversion, so that the handle the button receives can be compared
    // with this one.
    const uint32_t address = KnownAddress(4, 255, 80, "D80");
    BitButtonRecord button = Converted(Button(), 5, 7);
    EXPECT_EQ(button.m_StartPoint, CPoint(5, 7));
    // The end lies 10 right of and 8 below the start at (5, 7), the full size added. A message
    // part 60 wide starting at 10 ends at 69 instead.
    EXPECT_EQ(button.m_EndPoint, CPoint(15, 15)) << "no subtraction of 1 for buttons";
    EXPECT_EQ(ButtonEditorFields::DesignFlag(button), 0);
    EXPECT_EQ(button.DesignKind(), 0) << "plain display in state mode 0";
    EXPECT_EQ(ButtonEditorFields::DesignA(button), 5);
    EXPECT_EQ(ButtonEditorFields::DesignB(button), 6);
    EXPECT_EQ(ButtonEditorFields::Option1(button), 1u);
    EXPECT_EQ(button.MainAddressHandle(), address);
    EXPECT_EQ(button.FirstStateColour(), 2u * 0x010101u);
    EXPECT_EQ(button.SecondStateColour(), 3u * 0x010101u);
    EXPECT_EQ(button.WeightChoice(), 2u) << "text style 1";
    EXPECT_EQ(ButtonEditorFields::HorizontalAlignment(button), 8u);
    EXPECT_EQ(ButtonEditorFields::VerticalAlignment(button), 5u);
    EXPECT_EQ(button.FirstStateLabel(), "Off");
    EXPECT_EQ(button.SecondStateLabel(), "On!!");
    ASSERT_EQ(m_designRequests.size(), 1u);
    EXPECT_EQ(m_designRequests[0].message, WM_REP_APPLY_DESIGN);
    EXPECT_EQ(m_designRequests[0].design.m_FirstValue, 5) << "the first design number";
    // Bytes 0 and 2 hold different values, so exchanging them would fail the check.
    EXPECT_EQ(m_designRequests[0].design.m_FirstItems[0].m_Bytes[0], 0x33);
    EXPECT_EQ(m_designRequests[0].design.m_FirstItems[0].m_Bytes[2], 0x11);
    // Only the step between two conversions is checked, so the test does not depend on where the
    // numbering starts.
    BitButtonRecord next = Converted(Button());
    EXPECT_EQ(next.m_ObjectSerial, button.m_ObjectSerial + 1) << "the running object number";
}

// Bit 0x10 gives state mode 2. Without it the first number decides: 0 gives mode 1 and display
// kind 2, while 4 gives mode 0 and kind 0. The row with 0xEF sets every other bit and still
// expects the result of no flags, so 0x10 is the one bit that counts.
TEST_F(ButtonBase200, TheStateModeAndDisplayKindFollowTheFlagsAndNumbers)
{
    struct Case
    {
        uint8_t flags;
        int16_t firstNumber;
        int32_t stateMode;
        int32_t plainKind;
    };
    for (const Case& row :
         {Case{0x10, 0, 2, 0}, Case{0x00, 0, 1, 2}, Case{0x00, 4, 0, 0}, Case{0xEF, 4, 0, 0}})
    {
        Button stored;
        stored.flags = row.flags;
        stored.firstNumber = row.firstNumber;
        BitButtonRecord button = Converted(stored);
        EXPECT_EQ(ButtonEditorFields::DesignFlag(button), row.stateMode)
            << int(row.flags) << " " << row.firstNumber;
        EXPECT_EQ(button.DesignKind(), row.plainKind) << int(row.flags) << " " << row.firstNumber;
    }
}

// In pictures a button asks the picture manager for each stored number, or takes the library screen's
// list in order while one is given; a used-up list gives 0.
TEST_F(ButtonBase200, APictureButtonTakesItsPicturesFromTheManagerOrTheLibraryList)
{
    // Display mode 3 makes the two stored numbers, 5 and 6, picture numbers instead of plain
    // design numbers.
    Button stored;
    stored.displayMode = 3;
    BitButtonRecord asked = Converted(stored);
    EXPECT_EQ(asked.DesignKind(), 1);
    // The fixture's picture manager answers a stored number with 1000 added, so 5 becomes 1005; a
    // number passed through unconverted would stand out.
    EXPECT_EQ(ButtonEditorFields::DesignA(asked), 1005);
    EXPECT_EQ(ButtonEditorFields::DesignB(asked), 1006);
    EXPECT_EQ(m_pictures.Count(WM_PIC_GET_PICTURE_OF_FILE_NUMBER), 2);
    // The position in the list is kept by the list itself, not by the button. The first conversion
    // takes 41 and 42, the second takes 43 and then finds nothing left, so its second picture is
    // 0.
    ser200::PictureRenumbering list({41, 42, 43});
    BitButtonRecord first = Converted(stored, 5, 7, &list);
    BitButtonRecord second = Converted(stored, 5, 7, &list);
    EXPECT_EQ(ButtonEditorFields::DesignA(first), 41);
    EXPECT_EQ(ButtonEditorFields::DesignB(first), 42);
    EXPECT_EQ(ButtonEditorFields::DesignA(second), 43);
    EXPECT_EQ(ButtonEditorFields::DesignB(second), 0) << "the list is used up";
    // The count stays at the two requests of the first conversion, so even a used-up list does not
    // fall back on the manager.
    EXPECT_EQ(m_pictures.Count(WM_PIC_GET_PICTURE_OF_FILE_NUMBER), 2) << "the list asks no manager";
}

// For type 3 the width goes through the half-width map, so 8 becomes 4 and 1 becomes 0, while the
// height keeps the ordinary scale map, where an unlisted 9 becomes 1. Type 1 sends both through
// the ordinary map, so 8 and 3 stay as they are.
TEST_F(ButtonBase200, AFontOfTypeThreeIsTypeTwoAtHalfWidth)
{
    struct Case
    {
        uint8_t type;
        uint8_t horizontal;
        uint8_t vertical;
        int32_t width;
        int32_t height;
    };
    // Types 2 and 3 get different fonts, so a request made with the stored type 3 would return 99
    // and be noticed.
    m_services.m_fontOfType[2] = 77;
    m_services.m_fontOfType[3] = 99;
    for (const Case& row :
         {Case{3, 8, 4, 4, 4}, Case{3, 1, 9, 0, 1}, Case{1, 8, 3, 8, 3}, Case{1, 1, 2, 1, 2}})
    {
        Button stored;
        stored.fontType = row.type;
        stored.horizontalScale = row.horizontal;
        stored.verticalScale = row.vertical;
        BitButtonRecord button = Converted(stored);
        EXPECT_EQ(ButtonEditorFields::MagnificationX(button), row.width)
            << int(row.type) << " " << int(row.horizontal);
        EXPECT_EQ(ButtonEditorFields::MagnificationY(button), row.height) << int(row.vertical);
        if (row.type == 3)
        {
            EXPECT_EQ(button.PanelFontNumber(), 77u) << "the font request takes type 2";
        }
    }
}

// The default Button sends one design request on conversion, so an empty list here is the effect
// of the mode alone.
TEST_F(ButtonBase200, DesignModeThreeSendsNoDesign)
{
    Button stored;
    stored.designMode = 3;
    Converted(stored);
    EXPECT_TRUE(m_designRequests.empty());
}

// References are taken from the stored head, not from the editor record: the pictures are listed
// under their stored numbers 5 and 6, not under the manager's 1005 and 1006.
TEST_F(ButtonBase200, ItsCrossReferencesAreItsAddressPicturesAndReferenceNumber)
{
    Button stored;
    stored.displayMode = 3;
    Converted(stored);
    CCrossRefRegistry registry;
    EXPECT_TRUE(m_button.AddCrossReferences(0, registry));
    ASSERT_EQ(registry.TagUses().size(), 1u);
    EXPECT_EQ(registry.TagUses()[0]->m_Address.m_AddressNumber, 80u);
    ASSERT_EQ(registry.PictureUses().size(), 2u);
    EXPECT_EQ(registry.PictureUses()[0]->m_Number, 5);
    EXPECT_EQ(registry.PictureUses()[1]->m_Number, 6);
    // Taken after the first call, so that the second call on the same registry shows the step of
    // one whatever number the first reached.
    const int32_t highest = registry.GetHighestAob();
    EXPECT_TRUE(m_button.AddCrossReferences(0, registry));
    EXPECT_EQ(registry.GetHighestAob(), highest + 1) << "the running reference number";
    // A plain button stores numbers in the same two places, but they are no pictures and must not
    // be listed. It needs a new registry, since the first already holds two picture uses.
    Button plain;
    Converted(plain);
    CCrossRefRegistry second;
    m_button.AddCrossReferences(0, second);
    EXPECT_TRUE(second.PictureUses().empty());
}
// A damaged button head fails with the archive's error or reads no more than its bytes.
TEST_F(ButtonBase200, AButtonHeadSurvivesItsMutants)
{
    // Items in the second list too give the mutations bytes of both lists to damage.
    Button stored;
    stored.secondList = {1, 2};
    // A fixed seed makes the generator give the same sequence on each run, so a failing mutant can
    // be met again.
    std::mt19937 random(201);
    const int refused =
        RefusedMutants(ButtonBytes(stored), random, 300, "button ",
                       [](const std::string& bytes, const std::string& label)
                       {
                           // A new button for each mutant keeps a half-read head from reaching the
                           // next one.
                           HeadOnlyButton button;
                           try
                           {
                               ArchiveImage::Load(bytes, [&](CArchive& ar) { button.Serialize(ar); });
                           }
                           catch (CArchiveException* error)
                           {
                               // MFC throws its exceptions by pointer, so the handler has to
                               // release the object. An exception of another type is not caught
                               // here and leaves the callback.
                               error->Delete();
                               // 0 tells RefusedMutants that the mutant was refused, and 1 below
                               // that it was read.
                               return 0;
                           }
                           // A damaged count or text length that was accepted must not make the
                           // record larger than the bytes it came from.
                           EXPECT_LE(button.GetRecordSize(), bytes.size()) << label;
                           return 1;
                       });
    // Without at least one refusal the run would not have exercised the failing path at all.
    EXPECT_GT(refused, 0);
}
} // namespace PartBases200Test
