// The picture display: the picture list's uses with the picture manager, the picture the editor
// state shows, the refusal of unknown pictures and the check of its addresses.
#include <gtest/gtest.h>

#include <set>

#include "InputsAndDisplays/CPictureDisplay.h"
#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"
#include "Canvas.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "PartOwnersTest.h"

namespace
{
using namespace PictureDisplayFields;

// Drives CPictureDisplay against doubles of the picture manager, the dialog loader and the core,
// and judges it by the record it holds and the use counts it leaves. Records come from Display,
// and the counts are read back as text, through Pictures for pictures and Holdings for addresses.
// The manager double answers from m_unknown and m_refusing at the moment of the call, so a test
// fills those sets before the step that should meet them. Counts build up over a test, so an
// expected string reflects the steps before it as well as the last one.
PictureDisplayRecord Display(std::initializer_list<uint32_t> pictures)
{
    PictureDisplayRecord record;
    record.m_StartPoint = CPoint(10, 10);
    record.m_EndPoint = CPoint(60, 50);
    for (uint32_t picture : pictures)
        record.m_PictureNumbers.Add(picture);
    // The design source has to agree with the list: {7, 9} gives a display drawn from pictures, an
    // empty list a plain one.
    PartFields::DesignSource(record) = pictures.size() > 0 ? DESIGN_FROM_PICTURES : DESIGN_PLAIN;
    return record;
}

class PictureDisplayTest : public PartOwnersTest
{
protected:
    // Writes one entry with a trailing space per number asked for, such as "p7=1 p9=0 ", so
    // expected strings end in a space. A picture left out of the numbers goes unchecked.
    std::string Pictures(std::initializer_list<uint32_t> numbers) const
    {
        std::string text;
        for (uint32_t n : numbers)
            text += "p" + std::to_string(n) + "=" + std::to_string(m_pictures.Of(n)) + " ";
        return text;
    }

    UseCounts m_pictures;
    std::set<uint32_t> m_unknown;  // pictures the manager does not know
    std::set<uint32_t> m_refusing; // pictures whose new use the manager refuses
    // Declared after the counts and sets its handler reads, so it is destroyed before them.
    SlotDouble m_manager{m_process.Table(), SLOT_PICTURE_MANAGER, [this](UINT m, WPARAM w, LPARAM) {
                             if (m == WM_PIC_EXISTS)
                                 return LRESULT(m_unknown.count(static_cast<uint32_t>(w)) == 0 ? 1 : 0);
                             // Adding a use passes a pointer to the number in WPARAM, while the
                             // existence question and the release pass the number itself.
                             if (m == WM_PIC_ADD_USE)
                             {
                                 const auto number = static_cast<uint32_t>(*reinterpret_cast<int32_t*>(w));
                                 // A refusal answers 0 before the count is raised, so a refused
                                 // use leaves no trace in the counts.
                                 if (m_refusing.count(number) != 0)
                                     return LRESULT(0);
                                 ++m_pictures.uses[number];
                             }
                             if (m == WM_PIC_RELEASE_USE)
                                 --m_pictures.uses[static_cast<uint32_t>(w)];
                             return LRESULT(1);
                         }};
};

TEST_F(PictureDisplayTest, ANewDisplayIsAPlainFrameOfAtLeastTenByTen)
{
    PictureDisplayRecord record = Display({});
    // Only 3 wide from the start at x 10, so the width is raised to 10 and the end moves to x 20.
    // The height of 30 is enough and y stays at 40.
    record.m_EndPoint = CPoint(13, 40);
    CPictureDisplay part(CREATION_PLACED, record);
    EXPECT_EQ(DESIGN_PLAIN, PartFields::DesignSource(part.Record()));
    EXPECT_EQ(CPoint(20, 40), part.Record().m_EndPoint);
    EXPECT_EQ(0, part.Record().m_PictureNumbers.GetSize());
}

TEST_F(PictureDisplayTest, TakingARecordShowsItsFirstPictureAndMovesThePictureUses)
{
    CPictureDisplay part(CREATION_LOADED, Display({7, 9}));
    EXPECT_EQ(DESIGN_FROM_PICTURES, PartFields::DesignSource(part.Record()));
    EXPECT_EQ(7, PartFields::DesignB(part.Record()));
    EXPECT_EQ(Pictures({7, 9}), "p7=1 p9=1 ");

    PictureDisplayRecord replaced = Display({7, 8, 10});
    ASSERT_EQ(1, part.SetRecord(&replaced));
    // Picture 7 is in both lists and stays at one use, 9 is given back, and 8 and 10 gain one
    // each.
    EXPECT_EQ(Pictures({7, 8, 9, 10}), "p7=1 p8=1 p9=0 p10=1 ");
    PictureDisplayRecord none = Display({});
    ASSERT_EQ(1, part.SetRecord(&none));
    EXPECT_EQ(DESIGN_PLAIN, PartFields::DesignSource(part.Record()));
    EXPECT_EQ(Pictures({7, 8, 10}), "p7=0 p8=0 p10=0 ");
}

TEST_F(PictureDisplayTest, ARecordNamingAnUnknownPictureIsRefusedAndAFailedMoveIsUndone)
{
    CPictureDisplay part(CREATION_LOADED, Display({7, 9}));
    // Set only after the part is built, so loading {7, 9} succeeds and the refusal belongs to
    // SetRecord alone.
    m_unknown = {12};
    PictureDisplayRecord unknown = Display({7, 12});
    EXPECT_EQ(0, part.SetRecord(&unknown));
    m_unknown.clear();

    // Both pictures of the next record exist again, so the failure now comes from adding a use.
    // With 10 refused, 8 must end at 0 and 7 and 9 at 1, whatever the part had already moved.
    m_refusing = {10};
    PictureDisplayRecord failing = Display({8, 10});
    EXPECT_EQ(0, part.SetRecord(&failing));
    EXPECT_EQ(Pictures({7, 8, 9, 10}), "p7=1 p8=0 p9=1 p10=0 ") << "the uses still match the kept list";
    EXPECT_EQ(7u, part.Record().m_PictureNumbers[0]);
    EXPECT_EQ(9u, part.Record().m_PictureNumbers[1]);

    m_refusing.clear();
    m_unknown = {9};
    EXPECT_EQ(0, part.CheckReferences()) << "the saved copy names a picture gone since";
}

TEST_F(PictureDisplayTest, ALoadedDisplayWithAnUnknownPictureKeepsItsRecordAndIsMarked)
{
    m_unknown = {12};
    CPictureDisplay part(CREATION_LOADED, Display({7, 12}));
    EXPECT_EQ(2, part.Record().m_PictureNumbers.GetSize()) << "nothing of the stored record is lost";
    EXPECT_EQ(DESIGN_PLAIN, PartFields::DesignSource(part.Record()));
    // Unlike SetRecord, loading cannot turn the record away: the known picture 7 gets its use, 12
    // gets none, and the part is marked instead.
    EXPECT_EQ(Pictures({7, 12}), "p7=1 p12=0 ");
    EXPECT_TRUE(part.HasProblem());
}

TEST_F(PictureDisplayTest, TheEditorStateSelectsThePictureDrawn)
{
    struct Case
    {
        const char* what;
        int32_t state;
        int32_t option;
        int32_t viewKind;
        int32_t shown;
    };
    // With the list {7, 9}, option 1 picks the second entry, 9, and option 5 has no entry, so the
    // 4 set beforehand stays. State 3 shows the first entry, 7.
    const Case cases[] = {
        {"state 2 with option 1", 2, 1, 0, 9}, {"state 2 with an option past the list", 2, 5, 0, 4},
        {"state 3", 3, 0, 0, 7},               {"state 1 keeps the shown picture", 1, 1, 0, 4},
        {"a preview", 2, 1, 1, 7},
    };
    for (const Case& c : cases)
    {
        CPictureDisplay part(CREATION_SERIALIZER_COPY, Display({7, 9}));
        // The 4 is not in the list, so finding it after drawing proves that the shown picture was
        // left alone.
        PartFields::DesignA(part.Record()) = PartFields::DesignB(part.Record()) = 4;
        ASSERT_EQ(1, part.SetValueAndTarget(c.state, c.option));
        EXPECT_EQ(c.state, EditorState(part.Record())) << c.what;
        Canvas canvas;
        EditorViewOptions view;
        // The preview case sends the same state and option as the first case, so only the view
        // kind given to Draw can turn its 9 into 7.
        view.m_ViewKind = c.viewKind;
        part.Draw(&canvas.dc, &view);
        EXPECT_EQ(c.shown, PartFields::DesignA(part.Record())) << c.what;
        EXPECT_EQ(c.shown, PartFields::DesignB(part.Record())) << c.what;
    }
}

// Address mode 2 skips an unset common address without clearing a problem found before it.
TEST_F(PictureDisplayTest, TheCheckSkipsOnlyTheCommonAddressInAddressMode2)
{
    struct Case
    {
        const char* what;
        uint32_t mode;
        CPoint end;
        // The number of address problems is kept apart from the part's own mark: beyond the screen
        // the count is 0 and yet the part is marked.
        uint32_t problems;
        bool problem;
    };
    const Case cases[] = {
        {"mode 2 inside the screen", 2, CPoint(60, 50), 0, false},
        {"mode 2 beyond the screen", 2, CPoint(900, 50), 0, true},
        {"mode 0", 0, CPoint(60, 50), 1, true},
    };
    for (const Case& c : cases)
    {
        PictureDisplayRecord record = Display({});
        AddressMode(record) = c.mode;
        record.m_EndPoint = c.end;
        CPictureDisplay part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        // An end at x 60 fits into 640 by 480, one at x 900 does not.
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(1, part.Notify(NOTIFY_CHECK_OBJECT, &check));
        EXPECT_EQ(c.problems, check.AddressProblemCount()) << c.what;
        EXPECT_EQ(c.problem, part.HasProblem()) << c.what;
    }
}

TEST_F(PictureDisplayTest, ACancelledSheetMovesReplacedPicturesAndAddressesBack)
{
    PictureDisplayRecord record = Display({7, 9});
    ExtraAddress(record, 3) = 33;
    CPictureDisplay part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({33}, {}), "a33=1 ");
    // Stands in for the property sheet: it edits the record in place and moves the use counts
    // itself, from 9 to 11 and from 33 to 34, then answers cancel. The part must therefore undo
    // the registrations as well as the record.
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT m, WPARAM, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG)
            return LRESULT(0);
        auto& edited = *reinterpret_cast<PictureDisplayRecord*>(l);
        edited.m_PictureNumbers[1] = 11;
        --m_pictures.uses[9];
        ++m_pictures.uses[11];
        ExtraAddress(edited, 3) = 34;
        --m_addresses.uses[33];
        ++m_addresses.uses[34];
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(0, part.EditProperties());
    EXPECT_EQ(Pictures({7, 9, 11}), "p7=1 p9=1 p11=0 ");
    EXPECT_EQ(Holdings({33, 34}, {}), "a33=1 a34=0 ");
    EXPECT_EQ(9u, part.Record().m_PictureNumbers[1]);
}

TEST_F(PictureDisplayTest, APasteRegistersThePicturesAndAddressesOfItsSource)
{
    // Answers 1 to the question for WSV_INCREMENTS and 0 to everything else.
    SlotDouble core(m_process.Table(), SLOT_CORE,
                    [](UINT m, WPARAM w, LPARAM) { return LRESULT(m == WM_CORE_GET_VALUE && w == WSV_INCREMENTS); });
    PictureDisplayRecord source = Display({7, 9});
    CommonAddress(source) = 5;
    ExtraAddress(source, 4) = 44;
    // The target starts with no pictures, so the uses counted after the refresh come from the
    // source record.
    CPictureDisplay part(CREATION_PLACED, Display({}));
    ASSERT_EQ(1, part.RefreshFromRecord(3, &source));
    EXPECT_EQ(Pictures({7, 9}), "p7=1 p9=1 ");
    EXPECT_EQ(Holdings({5, 44}, {}), "a5=1 a44=1 ");
    part.ReleaseReferences();
    EXPECT_EQ(Pictures({7, 9}), "p7=0 p9=0 ");
    EXPECT_EQ(Holdings({5, 44}, {}), "a5=0 a44=0 ");
}

// The listing gives the display's address mode and display option in the Seva build; the Cimo and Rask
// builds leave those two entries as the caller filled them.
TEST_F(PictureDisplayTest, TheListingFillsTheDisplaySettingsWhereTheSeriesSaysSo)
{
    for (const ScreenEntitiesSeries* series : {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(),
                                                &RaskScreenEntitiesSeries()})
    {
        CScreenEntitiesWnd window(*series);
        window.Initialize();
        // The display finds the series through this slot, so the window must be registered before
        // the query.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        PictureDisplayRecord record = Display({});
        AddressMode(record) = 2;
        DisplayOption(record) = 3;
        CPictureDisplay display(CREATION_SERIALIZER_COPY, record);
        ObjectTextRecord info;
        // 40 and 50 differ from the record's 2 and 3, which shows whether an entry was filled or
        // left.
        info.m_ValueMode = 40;
        info.m_Value = 50;
        EXPECT_NE(0, display.Query(kQueryObjectInfo, &info)) << series->name;
        const bool fills = series->pictureDisplayListsItsSettings;
        EXPECT_EQ(fills ? 2 : 40, static_cast<int>(info.m_ValueMode)) << series->name;
        EXPECT_EQ(fills ? 3 : 50, static_cast<int>(info.m_Value)) << series->name;
        // Clears the slot while the window still exists, so the table does not keep its handle
        // into the next round.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}

TEST_F(PictureDisplayTest, StartPagesFollowTheExtendedSettings)
{
    CPictureDisplay part;
    // Rows are item, extended settings and expected page. One part serves them all, so the last
    // row also shows that an item without a page of its own goes back to 0 after the 3 before it.
    const int pages[][3] = {{8, 0, 0}, {8, 1, 2}, {9, 0, 0}, {9, 1, 3}, {10, 0, 2}, {10, 1, 3}, {2, 1, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(page[2], StartPage(part.Record())) << "item " << page[0] << " extended " << page[1];
    }
}
} // namespace
