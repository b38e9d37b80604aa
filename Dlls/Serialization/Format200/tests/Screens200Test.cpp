// A format-2.00 screen of every figure kind through the Brax 2.00 window: the document picks each
// figure's class from its tag and shape bytes, the class reads its bytes and fills the editor record,
// and the screen-object library makes one object a figure; a figure group gathers its members. The
// message, numeric and character parts, the lamps, picture displays and calendars of a base screen
// become their editor parts at their anchors, and so do the alarm parts, a list of more entries than it
// holds refusing its screen; a library screen's lamp and picture display show its own pictures.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "AlarmGoldens200.h"
#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "EveryPart200.h"
#include "Figures200Goldens.h"
#include "Format200/Serializer200Builds.h"
#include "GaugeGoldens200.h"
#include "InputGoldens200.h"
#include "LampPictureCalendarGoldens200.h"
#include "MessageGoldens200.h"
#include "MessageBoxAnswerer.h"
#include "PartGoldens200.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibraryList.h"
#include "RecordingWindow.h"
#include "ScreenEntitiesDouble.h"
#include "ScreenFile200Golden.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
// Runs the serializer window built by ser200::NewSerializerWindow among doubles of its neighbours.
// A test describes a screen, loads it and then looks in m_entities for the objects that were
// created.
class Screens200 : public ::testing::Test
{
protected:
    // The window is declared last, so the doubles and the slot table exist before it is built. The
    // format version is set before Initialize, and the slot is filled only once the window has a
    // handle.
    Screens200() : m_window(ser200::NewSerializerWindow(nullptr))
    {
        m_services.m_formatVersion = 2.0f;
        EXPECT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
    }
    ~Screens200() override
    {
        // The slot is emptied before the window is destroyed, so it does not go on holding the
        // handle of a dead window.
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window->DestroyWindow();
    }

    // Writes the screen's bytes to a file and sends the load message for it. Each call in a test
    // overwrites the same file, so only the latest screen can be loaded again. The kind in the
    // request is taken from the screen, which keeps it in step with the layout Build chose.
    LRESULT Load(ScreenFileRequest& request, const golden200::ScreenBytes& screen)
    {
        request.m_ScreenKind = screen.kind;
        request.m_FilePath = m_folder.Write("S0001.scr", screen.Build()).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }

    // The index counts objects in the order of their creation, not by anchor or type. Callers
    // check the number of references first, as nothing here guards against an index past the end.
    int32_t CreatedType(size_t i) const
    {
        return m_entities.Object(m_entities.m_createdReferences[i])->m_TypeCode;
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<CComponentWnd> m_window;
};

TEST_F(Screens200, EveryFigureKindOfABaseScreenBecomesItsEditorFigure)
{
    golden200::ScreenBytes screen;
    // Eleven figures in the order of the expected types below. The two point lists differ in their
    // first argument, 1 for the polyline and 2 for the polygon, and the two fixed polygons in
    // theirs, 3 for the triangle and 8 for the octagon.
    screen.figures = golden200::LineFigure(1, 2, 3, 4) + golden200::PointListFigure(1, 3) +
                     golden200::PointListFigure(2, 4) + golden200::FixedPolygon(3) +
                     golden200::FixedPolygon(8) + golden200::PaintFigure(15, 25) +
                     golden200::RectangleFigure(1) + golden200::EllipseFigure(1) +
                     golden200::ArcFigure(2, 1, 2, 3, 4) + golden200::TextFigure({}, "Level") +
                     golden200::PictureFigure(5);
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    const int32_t expected[] = {TYPE_LINE,    TYPE_POLYLINE,   TYPE_POLYGON,   TYPE_TRIANGLE,
                                TYPE_OCTAGON, TYPE_PAINT_FILL, TYPE_RECTANGLE, TYPE_ELLIPSE,
                                TYPE_ARC,     TYPE_TEXT,       TYPE_PICTURE};
    // The count has to match before the loop, which would otherwise read references that do not
    // exist.
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(CreatedType(i), expected[i]) << i;
}

TEST_F(Screens200, AFigureGroupGathersItsMembers)
{
    golden200::ScreenBytes screen;
    // The group announces two members, so it takes the line and the rectangle that follow it. The
    // text comes third and stays free, which shows that the count ends the group.
    screen.figures = golden200::FigureGroup(2) + golden200::LineFigure(1, 2, 3, 4) +
                     golden200::RectangleFigure(1) + golden200::TextFigure({}, "Free");
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    // Three objects and not four: the group record makes no object of its own and shows up only as
    // one marked group of 2.
    ASSERT_EQ(m_entities.m_createdReferences.size(), 3u);
    EXPECT_EQ(m_entities.m_markedGroups, (std::vector<int>{2}));
}

// Each button and command kind of a base screen: the document tells type 51 apart by the action block
// its entry points into (the key mark, bit 4 of the flags), and each record fills its editor record.
TEST_F(Screens200, EveryButtonAndCommandKindOfABaseScreenBecomesItsEditorPart)
{
    using namespace PartGoldens200;
    const std::string button = ButtonBytes(Button());
    const std::string command = CommandHeaderBytes({2, 255, 20});
    // Both tails are stored as type 51 and differ only in their action block: 0x10 sets bit 4 of
    // the flags for the bit action, and the key mark makes the other one a key.
    ActionTail bit;
    bit.actionFlags = 0x10;
    bit.code = 1;
    ActionTail key;
    key.keyMark = 1;
    key.code = 133;
    ScreenTail screenChange = {{"Go", 71, 0, 0}, 7000};
    WordTail word = {{"Word", 56, 0, 0}};
    // "Act" has three letters and takes 4 bytes with its zero, so the action block lies 12 bytes
    // into the tail.
    const uint32_t actionBlock = 8 + 4; // behind the kind block and the padded "Act"
    golden200::ScreenBytes screen;
    // The values in a row are the body, category, stored type, anchor, groups and look-ahead. Only
    // the type 51 rows need a look-ahead, since their action block decides the editor type: it is
    // the length of the header, 24 for a command, plus 12. The category, 7 or 2, separates a
    // button from a command with the same stored type.
    screen.parts = {
        {button + ActionTailBytes(bit),
         7,
         51,
         10,
         20,
         {},
         static_cast<uint32_t>(button.size()) + actionBlock},
        {button + ActionTailBytes(key),
         7,
         51,
         30,
         20,
         {},
         static_cast<uint32_t>(button.size()) + actionBlock},
        {button + WordTailBytes(word), 7, 56, 50, 20},
        {button + ScreenTailBytes(screenChange), 7, 71, 70, 20},
        {command + ActionTailBytes(bit), 2, 51, 90, 20, {}, 24 + actionBlock},
        {command + WordTailBytes(word), 2, 56, 110, 20},
        {command + ScreenTailBytes(screenChange), 2, 71, 130, 20},
    };
    // Set in the tests that cast a created object to its own record class. Those that read only
    // the type code and the start point do without it.
    m_entities.m_keepPartsWhole = true;
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    const int32_t expected[] = {TYPE_BIT_BUTTON,  TYPE_KEY_BUTTON,   TYPE_WORD_BUTTON,   TYPE_SCREEN_BUTTON,
                                TYPE_BIT_COMMAND, TYPE_WORD_COMMAND, TYPE_SCREEN_COMMAND};
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(CreatedType(i), expected[i]) << i;
    const auto* keyButton =
        dynamic_cast<const KeyButtonRecord*>(m_entities.Object(m_entities.m_createdReferences[1]));
    ASSERT_NE(keyButton, nullptr);
    // The stored code 133 is 0x85, and the editor record holds it with the high byte filled, as
    // 0xFF85.
    EXPECT_EQ(keyButton->m_KeyCode, 0xFF85);
    const auto* wordButton =
        dynamic_cast<const WordButtonRecord*>(m_entities.Object(m_entities.m_createdReferences[2]));
    ASSERT_NE(wordButton, nullptr);
    // Stored type 56 arrives as operation 6. The const is cast away only to make the call on the
    // record that was found.
    EXPECT_EQ(const_cast<WordButtonRecord*>(wordButton)->OperationCode(), 6);
    const auto* screenCommand =
        dynamic_cast<const ScreenCommandRecord*>(m_entities.Object(m_entities.m_createdReferences[6]));
    ASSERT_NE(screenCommand, nullptr);
    EXPECT_EQ(screenCommand->m_ScreenAction, 5u);
    // The seventh row's anchor is (130, 20), and the end point lies 20 further in both directions.
    EXPECT_EQ(screenCommand->m_StartPoint, CPoint(130, 20));
    EXPECT_EQ(screenCommand->m_EndPoint, CPoint(150, 40));
}

// A screen whose screen button names a stored type without a block loads nothing.
TEST_F(Screens200, AnUnknownStoredTypeRefusesTheScreen)
{
    using namespace PartGoldens200;
    golden200::ScreenBytes screen;
    // The button's block says type 60 while its index entry says 70, and the command is stored as
    // type 50. The refusal covers the whole screen: the answer is 0 and not even one object may
    // have been created.
    screen.parts = {{ButtonBytes(Button()) + ScreenTailBytes({{"Go", 60, 0, 0}}), 7, 70, 10, 20},
                    {CommandHeaderBytes({2, 255, 20}) + ScreenTailBytes(ScreenTail()), 2, 50, 30, 20}};
    ScreenFileRequest request;
    EXPECT_EQ(Load(request, screen), 0);
    EXPECT_TRUE(m_entities.m_createdReferences.empty());
}

TEST_F(Screens200, TheMessageNumericAndCharacterPartsOfABaseScreenBecomeTheirEditorParts)
{
    golden200::ScreenBytes screen;
    // Empty braces take each golden part with its default values. The message display, type 30,
    // stands before the message switch, type 28, so the checks also show that objects come in the
    // order of the index and not of their type numbers.
    screen.parts = {{InputGoldens200::NumDisplayBytes({}), 2, 18, 10, 20},
                    {InputGoldens200::NumInputBytes({}), 2, 19, 30, 40},
                    {InputGoldens200::ChrInputBytes({}), 2, 27, 50, 60},
                    {MessageGoldens200::MessageDisplayBytes({}), 2, 30, 70, 80},
                    {MessageGoldens200::MessageSwitchBytes({}), 2, 28, 90, 100}};
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 5u);
    const int32_t expected[] = {TYPE_NUM_DISPLAY, TYPE_NUM_INPUT, TYPE_CHR_INPUT, TYPE_MESSAGE_DISPLAY,
                                TYPE_MESSAGE_SWITCH};
    const CPoint corners[] = {{10, 20}, {30, 40}, {50, 60}, {70, 80}, {90, 100}};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(CreatedType(i), expected[i]) << i;
        // Each part has an anchor of its own, so a swapped pair or an anchor taken from a
        // neighbouring entry would show here.
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_StartPoint, corners[i]) << i;
    }
}

TEST_F(Screens200, TheGaugesAndBarGraphsOfABaseScreenBecomeTheirEditorParts)
{
    golden200::ScreenBytes screen;
    const std::vector<golden260::StoredPart> parts = golden200::GaugesAndBarGraphs();
    // Both coordinates change with the row, so no two parts share an anchor: row 3 stands at (30,
    // 23).
    for (size_t i = 0; i < parts.size(); ++i)
        screen.parts.push_back({parts[i].bytes, parts[i].category, parts[i].kindCode,
                                static_cast<int16_t>(10 * i), static_cast<int16_t>(20 + i)});
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), parts.size());
    const int32_t expected[] = {TYPE_METER,     TYPE_PIE_CHART, TYPE_PIE_CHART, TYPE_POTENTIO_METER,
                                TYPE_BAR_GRAPH, TYPE_BAR_GRAPH, TYPE_BAR_GRAPH};
    // Checked because the loop below runs to the number of parts and would read past this array if
    // the shared list grew.
    ASSERT_EQ(std::size(expected), parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
    {
        EXPECT_EQ(CreatedType(i), expected[i]) << i;
        // the potentiometer's rectangle reaches its second layer, (-6, -4) from the anchor
        const CPoint layer = expected[i] == TYPE_POTENTIO_METER ? CPoint(-6, -4) : CPoint(0, 0);
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_StartPoint,
                  CPoint(static_cast<int>(10 * i) + layer.x, static_cast<int>(20 + i) + layer.y))
            << i;
    }
}

// Eleven bars, or a count above the bars stored (the third bar would be the next record's bytes), refuse
// the screen, whichever record follows.
TEST_F(Screens200, ABarGraphCountPastItsBarsRefusesTheScreen)
{
    // Two ways to be wrong: the first graph really holds eleven bars, while the second keeps its
    // default bars and only claims three.
    GaugeGoldens200::BarGraph elevenBars;
    elevenBars.bars.assign(11, {{1, 255, 31}, {}, 1});
    GaugeGoldens200::BarGraph countAboveBars;
    countAboveBars.barCountStored = 3;
    for (const auto& graph : {elevenBars, countAboveBars})
    {
        const std::string bars = GaugeGoldens200::BarGraphBytes(graph);
        const std::string meter = GaugeGoldens200::MeterBytes({});
        // With the graph first, a surplus bar would be read from the meter's bytes. With the graph
        // last, it would be read from the two words and the part index that Build puts behind the
        // bodies. In that second order a sound meter also comes before the bad graph, and it must
        // not be created either.
        for (const bool meterLast : {true, false})
        {
            golden200::ScreenBytes screen;
            // Body and stored type have to change places together, 14 for the bar graph and 21 for
            // the meter. The explicit uint8_t is needed because braces do not allow narrowing an
            // int that is chosen at run time.
            screen.parts = {{meterLast ? bars : meter, 2, uint8_t(meterLast ? 14 : 21), 10, 20},
                            {meterLast ? meter : bars, 2, uint8_t(meterLast ? 21 : 14), 30, 40}};
            ScreenFileRequest request;
            EXPECT_EQ(Load(request, screen), 0) << graph.bars.size() << " " << meterLast;
            EXPECT_TRUE(m_entities.m_createdReferences.empty());
        }
    }
}
// The picture manager of a library screen's load: it numbers the screen's pictures from 41 in name
// order and gives every picture a size of 64 by 48.
LRESULT LibraryPictures(UINT message, WPARAM, LPARAM lParam)
{
    // The size goes back through lParam as two 32-bit values, the width first and then the height.
    if (message == WM_PIC_GET_SIZE)
    {
        reinterpret_cast<int32_t*>(lParam)[0] = 64;
        reinterpret_cast<int32_t*>(lParam)[1] = 48;
        return 1;
    }
    // Messages other than these two are answered with 0, so a load that relied on another one
    // would not get a picture from here.
    if (message != WM_PIC_TAKE_SCREEN_PICTURES)
        return 0;
    // Here lParam leads to the list of libraries, and the numbers are written into its entries in
    // place. Only the first library is numbered, by position: five pictures get 41 to 45, and the
    // library screen's test counts on those values.
    auto& libraries = *reinterpret_cast<CPictureLibraryList*>(lParam);
    auto* library = static_cast<CPictureLibrary*>(libraries.m_Libraries.GetAt(0));
    for (int i = 0; i < library->m_Pictures.GetSize(); ++i)
        static_cast<CPictureEntry*>(library->m_Pictures.GetAt(i))->m_PictureNumber = 41 + i;
    return 1;
}

TEST_F(Screens200, TheLampsPictureDisplaysAndCalendarsOfABaseScreenBecomeTheirEditorParts)
{
    golden200::ScreenBytes screen;
    int16_t x = 10;
    for (const golden260::StoredPart& part : golden200::LampsPicturesAndCalendars())
    {
        // Each part moves 20 to the right of the one before, so the sixth stands at x = 110. The
        // loop over the expected types computes the same places again from the index.
        screen.parts.push_back({part.bytes, part.category, part.kindCode, x, 20});
        x += 20;
    }
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 6u);
    const int32_t expected[] = {TYPE_LAMP, TYPE_LAMP, TYPE_PICTURE_DISPLAY, TYPE_PICTURE_DISPLAY, TYPE_CALENDAR,
                                TYPE_CALENDAR};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(CreatedType(i), expected[i]) << i;
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_StartPoint,
                  CPoint(10 + 20 * static_cast<int>(i), 20))
            << i;
    }
}

TEST_F(Screens200, ALibraryScreensLampAndPictureDisplayShowItsOwnPictures)
{
    using namespace LampPictureCalendarGoldens200;
    // This test needs a picture manager that gives out numbers, so it puts its own window in the
    // slot for the length of the load.
    RecordingWindow pictures(LibraryPictures);
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    m_entities.m_keepPartsWhole = true;
    Lamp lamp;
    lamp.displayMode = 3;
    golden200::ScreenBytes screen;
    screen.kind = 2;
    screen.title = "Lib";
    screen.table = {{3, 1, 2}};
    // The lamp and the picture display keep their default picture numbers, which must come out as
    // numbers given by LibraryPictures and not as the stored ones.
    screen.parts = {{LampBytes(lamp), 2, 12, 10, 20}, {PictureDisplayBytes({}), 2, 16, 100, 20}};
    screen.pictureNames = {"Pump", "Valve", "Tank", "Motor", "Fan"};
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 2u);
    auto* shownLamp = dynamic_cast<const LampRecord*>(m_entities.Object(m_entities.m_createdReferences[0]));
    auto* display = dynamic_cast<const PictureDisplayRecord*>(m_entities.Object(m_entities.m_createdReferences[1]));
    ASSERT_TRUE(shownLamp != nullptr && display != nullptr);
    // The cast gives a pointer to a const record, so the design helpers are handed a copy of it.
    LampRecord lampCopy = *shownLamp;
    EXPECT_EQ(ButtonEditorFields::DesignA(lampCopy), 41);
    EXPECT_EQ(ButtonEditorFields::DesignB(lampCopy), 42);
    ASSERT_EQ(display->m_PictureNumbers.GetSize(), 3);
    // The display's three pictures are the third to fifth of the library, so their numbers run
    // from 43 to 45.
    EXPECT_EQ(display->m_PictureNumbers.GetAt(0), 43u);
    EXPECT_EQ(display->m_PictureNumbers.GetAt(2), 45u);
    // The end point is inclusive: from the anchor (100, 20), a picture of 64 by 48 reaches 100 +
    // 63 and 20 + 47.
    EXPECT_EQ(display->m_EndPoint, CPoint(163, 67)) << "the first picture's size";
    // The load has to find the pictures through the numbers given to the screen's own list,
    // without asking the manager for one by its file number.
    EXPECT_EQ(pictures.Count(WM_PIC_GET_PICTURE_OF_FILE_NUMBER), 0);
}
// A calendar whose first text runs past its zero reads into the blocks behind it and misplaces the
// records after it: the screen loads nothing. So does a picture display of more than 16 pictures.
TEST_F(Screens200, ACalendarTextWithoutItsEndOrTooManyPicturesRefuseTheScreen)
{
    using namespace LampPictureCalendarGoldens200;
    Calendar named;
    named.comment = "Clock";
    std::string calendar = CalendarBytes(named);
    constexpr size_t kFirstTextZero = 24 + 10 + 3; // behind "abc"
    // Makes sure that index 37 really is the zero behind "abc". If the golden layout moved, the
    // next line would damage some other byte and the test would no longer try an unended text.
    ASSERT_EQ(calendar[kFirstTextZero], '\0');
    calendar[kFirstTextZero] = 'x';
    PictureDisplay seventeen;
    // One picture more than the 16 that a display may have.
    seventeen.pictures.assign(17, 1);
    for (const golden200::StoredPart& damaged :
         {golden200::StoredPart{calendar, 2, 17, 10, 20}, golden200::StoredPart{PictureDisplayBytes(seventeen), 2, 16, 10, 20}})
    {
        golden200::ScreenBytes screen;
        // A sound lamp follows the damaged part. It gives the calendar's overrun a record to
        // misplace, and it shows that a good part is not created when its neighbour is refused.
        screen.parts = {damaged, {LampBytes(Lamp()), 2, 12, 50, 20}};
        ScreenFileRequest request;
        EXPECT_EQ(Load(request, screen), 0) << int(damaged.storedType);
        EXPECT_TRUE(m_entities.m_createdReferences.empty()) << int(damaged.storedType);
    }
}

TEST_F(Screens200, TheAlarmPartsOfABaseScreenBecomeTheirEditorParts)
{
    golden200::ScreenBytes screen;
    // The look-ahead comes from the shared list, because an alarm part's index entry may point
    // into its body. The anchors are zero here and are set for each part below.
    for (const golden260::StoredPart& part : golden200::AlarmParts())
        screen.parts.push_back({part.bytes, part.category, part.kindCode, 0, 0, {}, part.bodyAt});
    screen.parts[0].anchorX = 10;
    screen.parts[0].anchorY = 20;
    screen.parts[1].anchorX = 30;
    screen.parts[1].anchorY = 40;
    m_entities.m_keepPartsWhole = true;
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 2u);
    const auto* list =
        dynamic_cast<const AlarmListDisplayRecord*>(m_entities.Object(m_entities.m_createdReferences[0]));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(list->m_FlagTables.GetSize(), 2);
    EXPECT_EQ(list->m_Values.GetSize(), 32);
    const auto* log =
        dynamic_cast<const AlarmLogRecord*>(m_entities.Object(m_entities.m_createdReferences[1]));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->m_StartPoint, CPoint(30, 40));
    EXPECT_EQ(log->m_Columns[2].m_Title, "Message");
    // Compared with a newly made record, so the test asks only that the load left this title alone
    // and does not depend on its wording.
    EXPECT_EQ(log->m_Columns[4].m_Title, AlarmLogRecord().m_Columns[4].m_Title); // group 5 is not converted

    // the log first, so that a part read before the bad list is not created either
    AlarmGoldens200::AlarmListDisplay tooMany;
    tooMany.entries.assign(65, {});
    // After the swap the list is the second part. Only its body is replaced, so its category,
    // stored type, anchor and look-ahead stay valid and the 65 entries are the one thing wrong
    // with it.
    std::swap(screen.parts[0], screen.parts[1]);
    screen.parts[1].body = AlarmGoldens200::AlarmListDisplayBytes(tooMany);
    // The load above left two references here, and they would make the final check for an empty
    // list fail.
    m_entities.m_createdReferences.clear();
    ScreenFileRequest refused;
    EXPECT_EQ(Load(refused, screen), 0);
    EXPECT_TRUE(m_entities.m_createdReferences.empty());
}

// The shared list of every part kind: each row becomes its editor part on every screen kind, in the
// list's order, and a base screen's parts stand at their anchors.
TEST_F(Screens200, EveryPartKindOfTheSharedListBecomesItsEditorPartOnEveryScreenKind)
{
    const std::vector<golden200::PartKindRow> kinds = golden200::EveryPartKind();
    // The kinds differ in layout as well as in number. A popup has no entry table, so its parts
    // start 4 bytes earlier than on the other two, and a library screen ends in pairs and names in
    // place of address entries.
    for (int kind : {0, 1, 2})
    {
        // The double lives through all three passes, so references from the screen before would
        // upset the count and the row numbers.
        m_entities.m_createdReferences.clear();
        golden200::ScreenBytes screen;
        screen.kind = kind;
        for (size_t i = 0; i < kinds.size(); ++i)
        {
            // A copy, so that the anchor can be set for this screen while the shared row keeps its
            // own. Row 2 stands at (30, 10).
            golden200::StoredPart part = kinds[i].part;
            part.anchorX = static_cast<int16_t>(10 + 10 * i);
            part.anchorY = static_cast<int16_t>(5 * i);
            screen.parts.push_back(part);
        }
        ScreenFileRequest request;
        ASSERT_EQ(Load(request, screen), 1) << "screen kind " << kind;
        ASSERT_EQ(m_entities.m_createdReferences.size(), kinds.size()) << "screen kind " << kind;
        for (size_t i = 0; i < kinds.size(); ++i)
        {
            EXPECT_EQ(CreatedType(i), kinds[i].typeCode) << "screen kind " << kind << ", row " << i;
            // Places are compared on base screens only; for the other two kinds this test asks
            // just for the types and their order. The row's startX and startY say how far a part's
            // start point lies from its anchor.
            if (kind == 0)
            {
                EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_StartPoint,
                          CPoint(screen.parts[i].anchorX + kinds[i].startX,
                                 screen.parts[i].anchorY + kinds[i].startY))
                    << "row " << i;
            }
        }
    }
}
} // namespace
