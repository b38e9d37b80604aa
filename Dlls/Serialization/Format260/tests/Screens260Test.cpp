// The format-2.60 screen documents through the load request (1026) of the Lobi 2.60 window: a base
// screen's header, title and screen table, a part area of group markers only, and refusals of the
// figure and part kinds whose 2.60 record is still to come. A refused load answers 0, creates no object
// and leaves its file as it stood.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "InstallationFolder.h"
#include "Module.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Format260/Serializer260Builds.h"
#include "FormatProfile.h"
#include "Goldens260.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "ScreenEntitiesDouble.h"
#include "ScreenWindowFixture.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace Screens260Test
{
// The screen table of the screen itself (3) and one linked screen (7 at 11, 12), and its word.
std::string TwoScreenTable()
{
    ExpectedBytes bytes;
    bytes.I16(3).U16(0).I16(0).I16(0).I16(7).U16(0).I16(11).I16(12).U32(0);
    return bytes.Bytes();
}

// A base screen "MAIN" (number 3) of the areas given, its screen table the one above unless told.
std::string BaseScreen(const std::string& figures = std::string(), const std::string& parts = std::string(),
                       const std::string& entries = std::string(), const std::string& screenTable = TwoScreenTable())
{
    return golden260::BaseScreen(figures, parts, entries, screenTable);
}

using golden260::EllipseFigure;
using golden260::Entry;
using golden260::HexagonFigure;
using golden260::LineFigure;
using golden260::PaintFigure;
using golden260::PointListFigure;
using golden260::RoundFigure;
using golden260::FigureGroup;
using golden260::FigureHeader;
using golden260::LibraryScreen;
using golden260::PartGroup;
using golden260::PopupScreen;
using golden260::TextFigure;
using golden260::Timer;
} // namespace Screens260Test

using namespace Screens260Test;

const ScreenWindowRow kLobi260Window = {2.6f, &ser260::NewSerializerWindow<ser260::kLobi260Profile>};

class Screens260 : public ScreenWindowFixture
{
protected:
    Screens260() : ScreenWindowFixture(kLobi260Window)
    {
        // The picture library knows the file's picture 5 as the editor's picture 70.
        m_pictures.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER && wParam == 5)
                    *reinterpret_cast<int32_t*>(lParam) = 70;
                return 1;
            });
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }

    RecordingWindow m_pictures;
};

TEST_F(Screens260, ABaseScreenGivesItsHeaderTitleAndLinkedScreens)
{
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen()), 1);
    EXPECT_EQ(request.m_ScreenNumber, 3);
    EXPECT_EQ(request.m_Width, 320);
    EXPECT_EQ(request.m_Height, 240);
    EXPECT_EQ(request.m_ScreenKind, 0);
    EXPECT_EQ(request.InputOrder(), 1u);
    EXPECT_STREQ(request.ScreenName(), "MAIN");
    EXPECT_EQ(request.OwnIndex(), 0u);
    ASSERT_EQ(request.LinkedScreens().GetSize(), 1);
    EXPECT_EQ(request.LinkedScreens()[0]->ScreenNumber(), 7);
    EXPECT_EQ(request.LinkedScreens()[0]->X(), 11);
    EXPECT_EQ(request.LinkedScreens()[0]->Y(), 12);
    EXPECT_EQ(m_entities.CreatedCount(), 0);
}

// The figure area's marker is 16 bytes and the part area's its 12-byte lead block; a group without
// members is read and, as in every format, hands over no group.
TEST_F(Screens260, GroupMarkersWithoutMembersAreReadAndMakeNoGroup)
{
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(FigureGroup(0) + FigureGroup(0), PartGroup(0) + PartGroup(0))), 1);
    EXPECT_EQ(m_entities.CreatedCount(), 0);
    EXPECT_TRUE(m_entities.m_markedGroups.empty());
    EXPECT_EQ(request.m_Objects.GetItemCount(), 0);
    EXPECT_STREQ(request.ScreenName(), "MAIN");
    ASSERT_EQ(request.LinkedScreens().GetSize(), 1);
}

// Until their 2.60 records come, a stored figure or part of another kind is refused with the whole
// screen, never read in a later format's layout; so are a group counting members past the list, an
// unknown kind code and an ellipse selector whose body byte names no figure.
TEST_F(Screens260, AScreenOfAKindWithoutItsRecordIsRefusedWhole)
{
    ExpectedBytes noEllipse = FigureHeader(6);
    noEllipse.U8(7).U8(0).U16(0).U32(0).U32(0).U32(0).U32(0);
    ExpectedBytes lamp;
    lamp.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    const uint32_t partAt = 60 + 4 + 20; // the part area of a screen without figures
    // the mode byte of a screen command's head names none of 50, 70 and 71: the bytes after its text
    // cannot be read as any mode's, so the record is refused with its screen
    std::string unknownMode = golden260::ScreenCommand(50, "To2");
    unknownMode[12 + 12 + 1] = 60;
    // a screen button of mode 60 likewise; a button whose first design list holds 21 items, one more
    // than the table
    const std::string buttonHead = golden260::ButtonHead({});
    std::string unknownButtonMode = buttonHead + golden260::ScreenAction(50, "To2");
    unknownButtonMode[buttonHead.size() + 1] = 60;
    golden260::ButtonHeadBytes longList;
    longList.firstList.assign(21, 0);
    const std::string tooManyItems = golden260::ButtonHead(longList) + golden260::ScreenAction(50, "To2");
    const auto button = [&](const std::string& bytes)
    { return BaseScreen(std::string(), bytes, Entry(7, 50, partAt, static_cast<uint32_t>(buttonHead.size()))); };
    // a word command whose operation code names none of the four layouts: its head is consumed, never 0
    // bytes, and the record is refused
    ExpectedBytes unknownWord;
    unknownWord.U8(12).U8(2).U16(0).U32(0).U32(0).U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0);
    unknownWord.U8(4).U8(0x35).U16(1).U32(0);
    // a pie chart of 11 sectors, one more than the chart's table
    ExpectedBytes tooManySectors;
    tooManySectors.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0).U8(0).U8(20).U16(1).U32(0).PaddedText("");
    tooManySectors.U8(11).U8(1).U8(1).U8(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    for (int sector = 0; sector < 11; ++sector)
        tooManySectors.U32(0).U32(0).U32(0).U32(0);
    // an alarm list display of 65 alarm words, one more than its table
    std::string tooManyAlarms = golden260::AlarmList("");
    tooManyAlarms[24 + 8 + 4 + 16 + 8] = 65;
    // a bar graph of 11 bars, one more than its table
    std::string tooManyBars = golden260::BarGraph("");
    tooManyBars[24 + 12 + 4 + 20] = 11;
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a bar graph of 11 bars", BaseScreen(std::string(), tooManyBars, Entry(2, 14, partAt))},
        {"a pie chart of 11 sectors", BaseScreen(std::string(), tooManySectors.Bytes(), Entry(2, 20, partAt))},
        {"a potentiometer of 21 items in its first layout",
         BaseScreen(std::string(), golden260::PotentioMeter("", 21), Entry(2, 23, partAt))},
        {"a selector switch of 21 frame items",
         BaseScreen(std::string(), golden260::SelectorSwitch("", 21), Entry(2, 25, partAt))},
        {"a trend chart of 21 pens",
         BaseScreen(std::string(), golden260::TrendChart("", 21), Entry(2, 26, partAt))},
        {"a meter of 6 ranges", BaseScreen(std::string(), golden260::Meter("", 6), Entry(2, 21, partAt))},
        {"an alarm list display of 65 entries", BaseScreen(std::string(), tooManyAlarms, Entry(2, 29, partAt))},
        {"a message switch of 65 entries",
         BaseScreen(std::string(), golden260::MessageSwitch("", 65), Entry(2, 28, partAt))},
        {"a word command of operation code '5'", BaseScreen(std::string(), unknownWord.Bytes(), Entry(2, 52, partAt))},
        {"a screen button of mode 60", button(unknownButtonMode)},
        {"a button of 21 design items", button(tooManyItems)},
        {"selector 6 with body byte 7", BaseScreen(noEllipse.Bytes())},
        {"a message display of 17 sources",
         BaseScreen(std::string(), golden260::MessageDisplay("", 17), Entry(2, 30, partAt))},
        {"an unknown kind code", BaseScreen(std::string(), lamp.Bytes(), Entry(2, 99, partAt))},
        {"a screen command of mode 60", BaseScreen(std::string(), unknownMode, Entry(2, 50, partAt))},
        {"a multi lamp, which 2.60 does not store", BaseScreen(std::string(), lamp.Bytes(), Entry(2, 32, partAt))},
        {"a part group of two members over none", BaseScreen(std::string(), PartGroup(2))},
        {"a figure group of one member over none", BaseScreen(FigureGroup(1))},
        {"a file cut inside its screen table", BaseScreen().substr(0, 70)},
    };
    for (const Case& c : cases)
    {
        ScreenFileRequest request;
        EXPECT_EQ(Load(request, c.bytes), 0) << c.what;
        EXPECT_EQ(m_entities.CreatedCount(), 0) << c.what;
        EXPECT_EQ(request.m_Objects.GetItemCount(), 0) << c.what;
        EXPECT_EQ(TempFolder::Read(m_folder.File("S0003.scr")), c.bytes) << c.what;
    }
}

// A line, an ellipse (selector 6, body byte 4) and a fixed polygon of six corners (selector 3, body
// byte 6), their bytes from the figure layout table, become the editor's figures 0, 10 and 7 with the
// header's codes mapped (style 3 as 2, fill pattern 8 as 6) and byte 14 giving no bevel.
TEST_F(Screens260, TheLineEllipseAndFixedPolygonFiguresBecomeEditorFigures)
{
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(LineFigure() + EllipseFigure() + HexagonFigure())), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 3u);
    const int32_t types[] = {0, 10, 7};
    for (size_t i = 0; i < 3; ++i)
    {
        const auto* figure = static_cast<const ColouredFigureRecord*>(m_entities.Object(m_entities.m_createdReferences[i]));
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->m_TypeCode, types[i]);
        EXPECT_EQ(figure->m_LineStyle, 2);
        EXPECT_EQ(figure->m_LineWidth, 2);
        EXPECT_EQ(figure->m_FillPattern, 6);
        EXPECT_EQ(figure->m_StyleWords[0], 1);
        EXPECT_EQ(figure->m_LineColour, 0x040404u);
        EXPECT_EQ(figure->m_SecondColour, 0x060606u);
        EXPECT_EQ(figure->m_Bevel, 0);
    }
    const auto* lineFigure = static_cast<const ColouredFigureRecord*>(m_entities.Object(m_entities.m_createdReferences[0]));
    EXPECT_EQ(lineFigure->m_StartPoint, CPoint(1, 2));
    EXPECT_EQ(lineFigure->m_EndPoint, CPoint(3, 4));
    const auto* ellipseFigure = static_cast<const ColouredFigureRecord*>(m_entities.Object(m_entities.m_createdReferences[1]));
    EXPECT_EQ(ellipseFigure->m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(ellipseFigure->m_EndPoint, CPoint(39, 59));
    const auto* polygon = static_cast<const MultiPointFigureRecord*>(m_entities.Object(m_entities.m_createdReferences[2]));
    ASSERT_EQ(polygon->m_VertexCount, 6u);
    ASSERT_EQ(polygon->m_Vertices.GetSize(), 6);
    EXPECT_EQ(polygon->m_Vertices[5], CPoint(5, 105));
    EXPECT_EQ(request.m_Objects.GetSectionSize(0), 3);
}

// A polyline and a polygon of n = 3 (four stored points each: the polyline hands on four, the polygon
// three), a paint fill, an arc (selector 6, body byte 5) and a pie (body byte 3), with the four arc
// values at body bytes 12 to 18.
TEST_F(Screens260, ThePointListPaintArcAndPieFiguresBecomeEditorFigures)
{
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(PointListFigure(1) + PointListFigure(2) + PaintFigure() + RoundFigure(5) +
                                       RoundFigure(3))),
              1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 5u);
    const auto figure = [this](size_t i) { return m_entities.Object(m_entities.m_createdReferences[i]); };
    const int32_t types[] = {1, 2, 6, 11, 12};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(figure(i)->m_TypeCode, types[i]) << i;
        EXPECT_EQ(static_cast<const ColouredFigureRecord*>(figure(i))->m_Bevel, 0) << i;
        EXPECT_EQ(static_cast<const ColouredFigureRecord*>(figure(i))->m_LineStyle, 2) << i;
    }
    const auto* polyline = static_cast<const MultiPointFigureRecord*>(figure(0));
    const auto* polygon = static_cast<const MultiPointFigureRecord*>(figure(1));
    EXPECT_EQ(polyline->m_VertexCount, 4u);
    ASSERT_EQ(polyline->m_Vertices.GetSize(), 4);
    EXPECT_EQ(polyline->m_Vertices[3], CPoint(3, 53));
    EXPECT_EQ(polygon->m_VertexCount, 3u);
    EXPECT_EQ(polygon->m_Vertices.GetSize(), 3);
    EXPECT_EQ(static_cast<const ColouredFigureRecord*>(figure(2))->m_StartPoint, CPoint(15, 25));
    for (size_t i : {3u, 4u})
    {
        const auto* arc = static_cast<const ArcFigureRecord*>(figure(i));
        EXPECT_EQ(arc->m_StartPoint, CPoint(10, 20)) << i;
        EXPECT_EQ(arc->m_EndPoint, CPoint(39, 59)) << i;
        EXPECT_EQ(arc->m_ArcStart, CPoint(1, 2)) << i;
        EXPECT_EQ(arc->m_ArcEnd, CPoint(3, 4)) << i;
    }
}

// A picture figure (tag 1, 12 bytes): its rectangle without the last pixel taken off, its picture
// through the picture library, and the picture flag from bit 7 of byte 1 alone.
TEST_F(Screens260, APictureFigureBecomesTheEditorsPicture)
{
    const auto picture = [](uint8_t flags)
    {
        ExpectedBytes bytes;
        bytes.U8(1).U8(flags).I16(5).I16(10).I16(20).I16(30).I16(40);
        return bytes.Bytes();
    };
    m_entities.m_keepFiguresWhole = true;
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(picture(0x80) + picture(0x7F))), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 2u);
    const int32_t flags[] = {1, 0};
    for (size_t i = 0; i < 2; ++i)
    {
        const auto* figure = static_cast<const PictureFigureRecord*>(m_entities.Object(m_entities.m_createdReferences[i]));
        EXPECT_EQ(figure->m_TypeCode, 14);
        EXPECT_EQ(figure->m_StartPoint, CPoint(10, 20));
        EXPECT_EQ(figure->m_EndPoint, CPoint(40, 60));
        EXPECT_EQ(figure->m_PictureNumber, 70);
        EXPECT_EQ(figure->m_SecondPictureWord, flags[i]) << i;
    }
}

// Byte 9 of a popup: the bits 0x01, 0x08, 0x04, 0x02 and 0x10 are the request's five option flags.
TEST_F(Screens260, APopupsOptionBitsAreItsFiveFlagsInTheFormatsOrder)
{
    const struct
    {
        uint8_t bits;
        int flag;
    } cases[] = {{0x01, 0}, {0x08, 1}, {0x04, 2}, {0x02, 3}, {0x10, 4}};
    for (const auto& c : cases)
    {
        ScreenFileRequest request;
        ASSERT_EQ(Load(request, PopupScreen(c.bits), 1), 1) << int(c.bits);
        EXPECT_EQ(request.m_ScreenKind, 1);
        EXPECT_EQ(request.m_ScreenNumber, 2);
        EXPECT_STREQ(request.ScreenName(), "AB");
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            EXPECT_EQ(request.PopupOptionFlag(flag), flag == c.flag ? 1u : 0u) << int(c.bits) << " " << flag;
    }
}

// A base or popup screen whose file is missing is refused with text 212 (the string double shows "M212"),
// as a library screen is, rather than an exception out of the request.
TEST_F(Screens260, AMissingScreenFileIsRefusedWithItsMessage)
{
    for (int32_t kind : {0, 1})
    {
        ScreenFileRequest request;
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.File("missing.scr").c_str();
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        const size_t shown = m_boxes.Count();
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 0) << kind;
        ASSERT_EQ(m_boxes.Count(), shown + 1) << kind;
        EXPECT_EQ(m_boxes.Last().text, "M" + std::to_string(TXT_MSG_SER_FILE_MISSING)) << kind;
        EXPECT_EQ(m_entities.CreatedCount(), 0) << kind;
    }
}

// A timer (category 2, kind 58) in a group stands at its entry's anchor, 20 dots wide and high.
TEST_F(Screens260, ATimerOfTheObjectTableBecomesTheEditorsTimer)
{
    const uint32_t partAt = 60 + 4 + 20 + 12; // after the screen table and the group marker
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(std::string(), PartGroup(1) + Timer("Tick"), Entry(2, 58, partAt))), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 1u);
    auto* loaded = static_cast<TimerRecord*>(m_entities.EditObject(m_entities.m_createdReferences[0]));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_TypeCode, 524);
    EXPECT_EQ(loaded->m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(loaded->m_EndPoint, CPoint(30, 40));
    EXPECT_EQ(loaded->m_Comment, CString("Tick"));
    EXPECT_EQ(loaded->ConstantTime(), 250u);
    EXPECT_EQ(loaded->m_Trigger.m_ConditionKind, 0u);
    EXPECT_EQ(m_entities.m_markedGroups.size(), 1u) << "the group is announced";
}

// The format's object table is (H44 - H36) / 24 entries with no zero word after them: a table of whole
// entries reaching the closing block loads, and so does an empty one (H44 = H36); a zero word after the
// entries is passed over as well.
TEST_F(Screens260, AnObjectTableWithoutItsZeroWordLoadsItsWholeEntries)
{
    const uint32_t partAt = 60 + 4 + 20 + 12; // after the screen table and the group marker
    const std::string withWord =
        BaseScreen(std::string(), PartGroup(1) + Timer("Tick"), Entry(2, 58, partAt));
    const auto withoutWord = [](std::string screen)
    {
        uint32_t closing = 0;
        memcpy(&closing, &screen[44], 4);
        screen.erase(closing - 4, 4);
        closing -= 4;
        memcpy(&screen[44], &closing, 4);
        return screen;
    };
    for (const std::string& screen : {withWord, withoutWord(withWord)})
    {
        m_entities.m_createdReferences.clear();
        ScreenFileRequest request;
        ASSERT_EQ(Load(request, screen), 1) << screen.size() << " bytes";
        ASSERT_EQ(m_entities.m_createdReferences.size(), 1u) << screen.size() << " bytes";
        auto* loaded = static_cast<TimerRecord*>(m_entities.EditObject(m_entities.m_createdReferences[0]));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->m_Comment, CString("Tick"));
    }

    const std::string empty = withoutWord(BaseScreen());
    uint32_t table = 0, closing = 0;
    memcpy(&table, &empty[36], 4);
    memcpy(&closing, &empty[44], 4);
    ASSERT_EQ(table, closing) << "an object table of no byte";
    m_entities.m_createdReferences.clear();
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, empty), 1);
    EXPECT_EQ(m_entities.m_createdReferences.size(), 0u);
    EXPECT_STREQ(request.ScreenName(), "MAIN");
    ASSERT_EQ(request.LinkedScreens().GetSize(), 1);

    ScreenFileRequest torn;
    std::string halfEntry = withoutWord(withWord);
    halfEntry.erase(halfEntry.size() - 8 - 12, 12); // half an entry before the 8-byte closing block
    uint32_t end = 0;
    memcpy(&end, &halfEntry[44], 4);
    end -= 12;
    memcpy(&halfEntry[44], &end, 4);
    EXPECT_EQ(Load(torn, halfEntry), 0) << "half an entry";
}

// The header's words at 28 and 32 are not used by the load: the script list and the closing word are
// read after the record area, so a screen with parts loads whatever the two words hold (0 in both, or
// offsets past the file), through the window built here and through the installed Lobi 2.60 library.
TEST_F(Screens260, TheHeaderWordsAt28And32AreNotUsedByTheLoad)
{
    const std::vector<golden260::StoredPart> parts = {{Timer("Tick"), 2, 58}, {golden260::Lamp("Lamp"), 2, 12}};
    const auto withWords = [](std::string screen, uint32_t script, uint32_t closing)
    {
        memcpy(&screen[28], &script, 4);
        memcpy(&screen[32], &closing, 4);
        return screen;
    };
    const std::pair<std::string, int32_t> screens[] = {{golden260::BaseScreenOfParts(std::string(), parts, 3), 0},
                                                       {golden260::PopupScreenOfParts(std::string(), parts, 2), 1}};
    const auto loadsEach = [&](const char* library)
    {
        for (const auto& [golden, kind] : screens)
        {
            for (const auto& [script, closing] : {std::pair<uint32_t, uint32_t>{0, 0}, {0xFFFFFF00u, 7}})
            {
                m_entities.m_createdReferences.clear();
                ScreenFileRequest request;
                ASSERT_EQ(Load(request, withWords(golden, script, closing), kind), 1)
                    << library << " " << kind << " " << script;
                EXPECT_EQ(m_entities.m_createdReferences.size(), 2u) << library << " " << kind << " " << script;
            }
        }
    };
    loadsEach("the window built here");
    HINSTANCE installed = AfxLoadLibrary(InstalledFile("Lobi\\LobiSerialization_260.dll").c_str());
    ASSERT_NE(installed, nullptr);
    loadsEach("Lobi\\LobiSerialization_260.dll");
    AfxFreeLibrary(installed);
}

// 2.60 reads a screen table of any size: its whole 8-byte entries (here eight, more than the later
// formats' six places), the bytes after the last whole entry skipped; an empty table gives no linked
// screen.
TEST_F(Screens260, AScreenTableOfAnySizeIsReadForItsWholeEntries)
{
    ExpectedBytes eight;
    for (int16_t screen = 10; screen < 17; ++screen)
        eight.I16(screen).U16(0).I16(screen).I16(static_cast<int16_t>(screen + 100));
    eight.I16(3).U16(0).I16(0).I16(0);
    eight.U32(0).U8(1).U8(2).U8(3); // the word and three bytes of a part entry
    ExpectedBytes none;
    none.U32(0);
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(std::string(), std::string(), std::string(), eight.Bytes())), 1);
    ASSERT_EQ(request.LinkedScreens().GetSize(), 7);
    EXPECT_EQ(request.LinkedScreens()[6]->ScreenNumber(), 16);
    EXPECT_EQ(request.LinkedScreens()[6]->X(), 16);
    EXPECT_EQ(request.LinkedScreens()[6]->Y(), 116);
    EXPECT_EQ(request.OwnIndex(), 7u);

    ScreenFileRequest empty;
    ASSERT_EQ(Load(empty, BaseScreen(std::string(), std::string(), std::string(), none.Bytes())), 1);
    EXPECT_EQ(empty.LinkedScreens().GetSize(), 0);
    EXPECT_STREQ(empty.ScreenName(), "MAIN");
}

// A library screen reads its own steps (the title's further bytes, the library table, the two closing
// blocks) around 2.60's figures and parts: a line and a timer become its objects.
TEST_F(Screens260, ALibraryScreenReadsItsOwnStepsAroundTheFiguresAndParts)
{
    const uint32_t partAt = 68 + 28 + 4 + 4;
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, LibraryScreen(LineFigure(), Timer("Lib"), Entry(2, 58, partAt)), 2), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 2u);
    EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[0])->m_TypeCode, 0);
    EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[1])->m_TypeCode, 524);
    EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[1])->m_StartPoint, CPoint(10, 20));
}

// The version check reads a library screen's header through this format's library document; a request
// of another kind answers 0.
TEST_F(Screens260, ALibraryScreensVersionIsReadFromItsHeader)
{
    ScreenFileRequest request;
    request.m_ScreenKind = 2;
    request.m_FilePath = m_folder.Write("library.scr", LibraryScreen(LineFigure(), "", "")).c_str();
    CString version;
    const auto text = reinterpret_cast<WPARAM>(&version);
    const auto screen = reinterpret_cast<LPARAM>(&request);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, screen), 1);
    EXPECT_STREQ(version, "2.6000");
    request.m_ScreenKind = 1;
    version.Empty();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, screen), 0);
    EXPECT_TRUE(version.IsEmpty());
}

// A folder's 2.60 screens are loaded by this format's documents and stored by the current-format
// serializer with the number, kind and size of their files; a file that does not load is not stored.
TEST_F(Screens260, AFoldersScreensAreTakenOverIntoTheCurrentFormat)
{
    struct Stored
    {
        int32_t kind, number, width;
    };
    std::vector<Stored> stored;
    RecordingWindow current;
    current.SetScript(
        [&stored](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            const auto& screen = *reinterpret_cast<const ScreenFileRequest*>(lParam);
            if (message != WM_SER_SAVE_SCREEN)
                return 0;
            stored.push_back({screen.m_ScreenKind, screen.m_ScreenNumber, screen.m_Width});
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, current.Handle());
    m_services.m_projectFolder = m_folder.Path().c_str();
    const uint32_t partAt = 60 + 4 + 20 + 12;
    m_folder.Write("B0003.scr", BaseScreen(std::string(), PartGroup(1) + Timer("Tick"), Entry(2, 58, partAt)));
    m_folder.Write("P0002.scr", PopupScreen(0x1F));
    m_folder.Write("B0009.scr", "not a screen");
    CString folder = m_folder.Path().c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_SCREEN_FILES, 0, reinterpret_cast<LPARAM>(&folder)), 0);
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);

    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].kind, 1);
    EXPECT_EQ(stored[0].number, 2);
    EXPECT_EQ(stored[0].width, 200);
    EXPECT_EQ(stored[1].kind, 0);
    EXPECT_EQ(stored[1].number, 3);
}

// Damaged copies of a screen of every record kind built (a figure group of a line and a text figure, a
// part group of a timer whose condition is an expression, a screen and a bit command, a screen, key and bit
// button with a design list and that condition, a word command and button, a lamp, a picture display, a pie
// chart, a message switch and display, a meter, a trend chart, a selector switch, a potentiometer, a
// numeric display and input, a character input, a calendar, an alarm list display, an alarm log and a bar
// graph): each loads whole or is refused, creating nothing, and the file keeps its bytes. A code or text
// count past the file is refused, not followed.
TEST_F(Screens260, DamagedScreensAreReadWholeOrRefused)
{
    const std::string figures = FigureGroup(2) + LineFigure() + TextFigure(0x22);
    std::string timer = Timer("Tick");
    ExpectedBytes expression;
    expression.U32(4).U32(0).U8(2).U8(0x1A).U16(0).Raw("ABCD").U16(3).U16(0).Raw("D10");
    timer.replace(12, 12, expression.Bytes());
    golden260::ButtonHeadBytes lists;
    lists.firstList = {0x03000201};
    lists.listsFlag = 0;
    lists.condition = expression.Bytes();
    const std::string head = golden260::ButtonHead(lists);
    const auto bodyAt = static_cast<uint32_t>(head.size());
    const std::vector<golden260::StoredPart> parts = {
        {PartGroup(1)},
        {timer, 2, 58},
        {golden260::ScreenCommand(70, "Popup"), 2, 70},
        {golden260::BitCommand("Set"), 2, 51},
        {head + golden260::ScreenAction(70, "Popup"), 7, 70, bodyAt},
        {head + golden260::KeyAction(243, "Key"), 7, 51, bodyAt},
        {head + golden260::BitAction("Bit"), 7, 51, bodyAt},
        {golden260::WordCommand("Put"), 2, 51},
        {golden260::Lamp("Lamp"), 2, 12},
        {golden260::PictureDisplay("Pics"), 2, 16},
        {golden260::PieChart("Pie"), 2, 20},
        {golden260::MessageSwitch("Msgs", 2), 2, 28},
        {golden260::MessageDisplay("Disp", 2), 2, 30},
        {head + golden260::WordAction("Word"), 7, 51, bodyAt},
        {golden260::Meter("Gauge", 2), 2, 21},
        {golden260::TrendChart("Trend", 2), 2, 26},
        {golden260::SelectorSwitch("Sel", 1), 2, 25},
        {golden260::PotentioMeter("Pot", 1), 2, 23},
        {golden260::NumDisplay("Num"), 2, 18},
        {golden260::NumInput("In"), 2, 19},
        {golden260::ChrInput("Chr"), 2, 27},
        {golden260::Calendar("Cal"), 2, 17},
        {golden260::AlarmList("Alm"), 2, 29},
        {golden260::AlarmLog("Log"), 2, 31},
        {golden260::BarGraph("Bar"), 2, 14}};
    const std::string golden = golden260::BaseScreenOfParts(figures, parts, 3);
    ScreenFileRequest whole;
    ASSERT_EQ(Load(whole, golden), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 26u);

    EXPECT_GT(RefusedScreenMutants(golden, 260, 300), 0);
}

// A figure group of two members whose first is a group of its own (a line) and whose second is a text
// figure: the nested marker counts as one member and opens its own group, announced before the outer.
TEST_F(Screens260, ANestedFigureGroupIsOneMemberOfTheGroupAroundIt)
{
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, BaseScreen(FigureGroup(2) + FigureGroup(1) + LineFigure() + TextFigure(0))), 1);
    EXPECT_EQ(m_entities.m_createdReferences.size(), 2u);
    const std::vector<int> groups = {1, 2};
    EXPECT_EQ(m_entities.m_markedGroups, groups) << "the inner group, then the outer with the inner's line";
}
