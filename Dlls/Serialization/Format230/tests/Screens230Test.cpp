// The format-2.30 screen documents through the Lobi 2.30 window: the 48-byte header and title, the
// linked-screen table, the part area with its two kept words, the object table up to the trailing area,
// the popup's option bits, the kinds 2.30 stores as 2.60 does, a screen of every display and input kind,
// and the screens refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format230/Records/RecordKinds230.h"
#include "Format230/Serializer230Builds.h"
#include "FormatProfile.h"
#include "Goldens230.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenWindowFixture.h"
#include "SlotTable.h"
#include "TempFolder.h"

using golden230::ScreenBytes;
using golden260::StoredPart;

const ScreenWindowRow kLobi230Window = {2.3f, &ser230::NewSerializerWindow<ser230::kLobi230Profile>};

class Screens230 : public ScreenWindowFixture
{
protected:
    Screens230() : ScreenWindowFixture(kLobi230Window) {}

    static std::vector<StoredPart> PieAndPotentiometer()
    {
        return {{golden260::PieChart("Pie"), 2, 20}, {golden260::PotentioMeter("Knob"), 2, 23}};
    }

    // A timer, screen commands of the three modes, a bit, word and print command, then screen buttons of
    // the three modes, a key, bit, word and print button: 2.30's heads before the 2.60 bodies 2.30 shares,
    // and its own screen change; kind 51 is the bit, word or key operation by the bytes after the comment.
    static std::vector<StoredPart> Operations()
    {
        golden230::ButtonHeadBytes lists;
        lists.firstList = {0x03000201};
        lists.label = golden230::TextLabel();
        return golden230::EveryOperation(golden230::TextLabel(), lists);
    }

    // One part of each display and input kind, in the 2.30 layouts (the kinds 2.30 stores as 2.60 does
    // in their 2.60 bytes), with the editor type each becomes.
    static std::vector<std::pair<StoredPart, int32_t>> EveryDisplayAndInput()
    {
        const int32_t types[] = {TYPE_LAMP,        TYPE_BAR_GRAPH,     TYPE_PICTURE_DISPLAY,    TYPE_CALENDAR,
                                 TYPE_NUM_DISPLAY, TYPE_NUM_INPUT,     TYPE_METER,              TYPE_SELECTOR_SWITCH,
                                 TYPE_TREND_CHART, TYPE_CHR_INPUT,     TYPE_MESSAGE_SWITCH,     TYPE_ALARM_LIST_DISPLAY,
                                 TYPE_MESSAGE_DISPLAY, TYPE_ALARM_LOG};
        const std::vector<StoredPart> parts = golden230::EveryDisplayAndInput();
        std::vector<std::pair<StoredPart, int32_t>> typed;
        for (size_t i = 0; i < parts.size() && i < std::size(types); ++i)
            typed.push_back({parts[i], types[i]});
        return typed;
    }
};

// Every linked-screen entry becomes an item, the header's script and value words are not read, and the
// last word of the file is taken as it stands.
TEST_F(Screens230, ABaseScreenGivesItsHeaderTitleAndLinkedScreens)
{
    ScreenBytes screen;
    screen.screenTable = golden230::LinkedScreen(7, 11, 12) + golden230::LinkedScreen(8, -1, 2);
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::BaseScreen(screen)), 1);
    EXPECT_EQ(request.m_ScreenNumber, 3);
    EXPECT_EQ(request.m_Width, 320);
    EXPECT_EQ(request.m_Height, 240);
    EXPECT_EQ(request.m_ScreenKind, 0);
    EXPECT_EQ(request.InputOrder(), 1u);
    EXPECT_STREQ(request.ScreenName(), "MAIN");
    ASSERT_EQ(request.LinkedScreens().GetSize(), 2);
    EXPECT_EQ(request.LinkedScreens()[0]->ScreenNumber(), 7);
    EXPECT_EQ(request.LinkedScreens()[0]->X(), 11);
    EXPECT_EQ(request.LinkedScreens()[1]->ScreenNumber(), 8);
    EXPECT_EQ(request.LinkedScreens()[1]->Y(), 2);
    EXPECT_EQ(m_entities.CreatedCount(), 0);

    // a mode word other than 0 or 1 leaves the request's mode
    screen.modeWord = 2;
    ScreenFileRequest other;
    other.InputOrder() = 0;
    ASSERT_EQ(Load(other, golden230::BaseScreen(screen)), 1);
    EXPECT_EQ(other.InputOrder(), 0u);
}

// The pie chart and the potentiometer are the 2.60 records; they stand in the part area in object-table
// order, a group marker before its members.
TEST_F(Screens230, ThePieChartAndPotentiometerOfABaseScreenBecomeEditorParts)
{
    ScreenBytes screen;
    screen.parts = PieAndPotentiometer();
    screen.parts.insert(screen.parts.begin(), {golden230::PartGroup(2)});
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::BaseScreen(screen)), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 2u);
    EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[0])->m_TypeCode, TYPE_PIE_CHART);
    EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[1])->m_TypeCode, TYPE_POTENTIO_METER);
    ASSERT_EQ(m_entities.m_markedGroups.size(), 1u);
    EXPECT_EQ(m_entities.m_markedGroups[0], 2);
}

// A popup has no linked-screen table: its part area follows the figure area's end. Byte 9 holds the
// five flags in the bits 0, 3, 2, 1 and 4; its first byte is not looked at.
TEST_F(Screens230, APopupTakesItsOptionBitsAndParts)
{
    ScreenBytes screen;
    screen.number = 2;
    screen.popupBits = 0x12;
    screen.parts = PieAndPotentiometer();
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::PopupScreen(screen), 1), 1);
    EXPECT_EQ(request.m_ScreenKind, 1);
    EXPECT_EQ(request.m_ScreenNumber, 2);
    const uint32_t expected[ScreenFileRequest::kPopupOptionFlags] = {0, 0, 0, 1, 1};
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        EXPECT_EQ(request.PopupOptionFlag(flag), expected[flag]) << flag;
    EXPECT_EQ(m_entities.CreatedCount(), 2);
}

// The figures stand in the figure area in file order, each read by its tag (and for tag 2 its figure code
// and shape byte); the passive record of tag 4 is carried and makes no object, and no group either.
TEST_F(Screens230, TheFiguresOfABaseScreenBecomeEditorFiguresAndThePassiveRecordNone)
{
    ScreenBytes screen;
    screen.figures = golden230::PassiveFigure() + golden230::LineFigure() + golden230::FixedPolygon(6) +
                     golden230::RoundFigure(5) + golden230::PassiveFigure() + golden230::PictureFigure() +
                     golden230::TextFigure("Hi");
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::BaseScreen(screen)), 1);
    const int32_t expected[] = {TYPE_LINE, 7, TYPE_ARC, TYPE_PICTURE, TYPE_TEXT};
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_TypeCode, expected[i]) << i;
    EXPECT_TRUE(m_entities.m_markedGroups.empty()) << "the passive record is no group";
}

TEST_F(Screens230, TheButtonsAndCommandsOfABaseScreenBecomeEditorParts)
{
    ScreenBytes screen;
    screen.parts = Operations();
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::BaseScreen(screen)), 1);
    const int32_t expected[] = {TYPE_TIMER,         TYPE_SCREEN_COMMAND, TYPE_SCREEN_COMMAND, TYPE_SCREEN_COMMAND,
                                TYPE_BIT_COMMAND,   TYPE_WORD_COMMAND,   TYPE_PRINT_COMMAND,  TYPE_SCREEN_BUTTON,
                                TYPE_SCREEN_BUTTON, TYPE_SCREEN_BUTTON,  TYPE_KEY_BUTTON,     TYPE_BIT_BUTTON,
                                TYPE_WORD_BUTTON,   TYPE_PRINT_BUTTON};
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_TypeCode, expected[i]) << i;
}

// The version check reads a library screen's header bytes 22, 20 and 21 ("%X.%02X%02X", leading zeros
// dropped); a base screen's request answers 0.
TEST_F(Screens230, ALibraryScreensVersionIsReadFromItsHeader)
{
    struct Case
    {
        uint8_t major;
        const char* version;
    } cases[] = {{2, "2.3000"}, {0, ".3000"}};
    for (const Case& c : cases)
    {
        std::string bytes = golden230::BaseScreen(ScreenBytes());
        bytes[20] = 0x30;
        bytes[21] = 0;
        bytes[22] = static_cast<char>(c.major);
        ScreenFileRequest request;
        request.m_ScreenKind = 2;
        request.m_FilePath = m_folder.Write("L0001.scr", bytes).c_str();
        CString version;
        const auto text = reinterpret_cast<WPARAM>(&version);
        const auto screen = reinterpret_cast<LPARAM>(&request);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, screen), 1) << c.version;
        EXPECT_STREQ(version, c.version);
        request.m_ScreenKind = 0;
        version.Empty();
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, screen), 0);
        EXPECT_TRUE(version.IsEmpty());
    }
}

// A figure code 2.30 does not know, a damaged layout, a count above its table, a file cut short, and an
// operation whose head names a code its kind has no layout for (its size would be 0: the next record
// would be read out of place) refuse the whole screen. The request answers 0, no object is made and the
// file is left as it was.
TEST_F(Screens230, AScreenOfAnUnknownCodeOrOfADamagedLayoutIsRefusedWhole)
{
    const auto base = [](std::vector<StoredPart> parts, const std::string& figures = std::string())
    {
        ScreenBytes screen;
        screen.parts = std::move(parts);
        screen.figures = figures;
        return golden230::BaseScreen(screen);
    };
    std::string crowdedLamp = golden230::Lamp("Lamp");
    crowdedLamp[12 + 12 + 8 + 8 + 22] = 21; // its first design list's count
    std::string cutEntries = base(PieAndPotentiometer());
    // the trailing area's offset names half an entry
    uint32_t trailing = 0;
    std::memcpy(&trailing, cutEntries.data() + 44, sizeof trailing);
    golden260::Put<uint32_t>(cutEntries, 44, trailing - 12);
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a tag-2 figure of code 8", base({}, golden230::FigureBlock(8).U32(0).Bytes())},
        {"a word command of operation code 53",
         base({{golden230::CommandOf(golden230::NoLabel(), golden230::WordBody("Put").replace(1, 1, "5")), 2, 51}})},
        {"a screen button of mode 60", base({{golden230::ButtonHead({}) + golden230::ScreenAction(60, 1, "Go"), 7,
                                              50, static_cast<uint32_t>(golden230::ButtonHead({}).size())}})},
        {"a lamp of 21 items in a design list", base({{crowdedLamp, 2, 12}})},
        {"a bar graph of 11 bars", base({{golden230::BarGraph("Bar", 11), 2, 14}})},
        {"a group of three members over two", base({{golden230::PartGroup(3)}, PieAndPotentiometer()[0],
                                                    PieAndPotentiometer()[1]})},
        {"an object table of part of an entry", cutEntries},
        {"a file cut inside its part area", base(PieAndPotentiometer()).substr(0, 100)},
        {"a file cut inside its header", base({}).substr(0, 40)},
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

// The 2.30 kind-code table: the operation kinds are told apart by the bytes after the comment, a key
// byte of 1 deciding for the key button before the mode byte; a kind or category 2.30 does not know
// names no record.
TEST(RecordKinds230, EachCategoryAndKindCodeNamesItsEditorType)
{
    struct Case
    {
        uint8_t category, kindCode, mode, keyByte;
        int32_t typeCode;
    } cases[] = {
        {2, 51, 0x10, 0, TYPE_BIT_COMMAND},   {2, 51, 0x00, 0, TYPE_WORD_COMMAND},
        {2, 51, 0x10, 1, TYPE_BIT_COMMAND},   {7, 51, 0x10, 1, TYPE_KEY_BUTTON},
        {7, 51, 0x10, 0, TYPE_BIT_BUTTON},    {7, 51, 0x00, 0, TYPE_WORD_BUTTON},
        {2, 52, 0x10, 0, TYPE_WORD_COMMAND},  {7, 57, 0x10, 0, TYPE_WORD_BUTTON},
        {2, 12, 0, 0, TYPE_LAMP},             {2, 20, 0, 0, TYPE_PIE_CHART},
        {2, 23, 0, 0, TYPE_POTENTIO_METER},   {2, 31, 0, 0, TYPE_ALARM_LOG},
        {2, 58, 0, 0, TYPE_TIMER},            {2, 72, 0, 0, TYPE_PRINT_COMMAND},
        {7, 72, 0, 0, TYPE_PRINT_BUTTON},     {7, 71, 0, 0, TYPE_SCREEN_BUTTON},
        {2, 13, 0, 0, -1},                    {3, 20, 0, 0, -1},
        {7, 20, 0, 0, -1},                    {2, 73, 0, 0, -1},
        {2, 32, 0, 0, -1},                    {100, 0, 0, 0, -1},
    };
    for (const Case& c : cases)
    {
        const uint8_t kindPart[3] = {c.mode, 0, c.keyByte};
        EXPECT_EQ(ser230::PartTypeCode230(c.category, c.kindCode, kindPart), c.typeCode)
            << int(c.category) << " " << int(c.kindCode) << " " << int(c.mode) << " " << int(c.keyByte);
    }
}

// Seeded mutations of a base screen of every kind 2.30 reads: each loads whole or is refused, creating
// nothing, and the file keeps its bytes.
TEST_F(Screens230, DamagedScreensAreReadWholeOrRefused)
{
    ScreenBytes screen;
    screen.figures = golden230::LineFigure() + golden230::FixedPolygon(3) + golden230::FixedPolygon(8) +
                     golden230::RoundFigure(4) + golden230::RoundFigure(3) + golden230::PaintFigure() +
                     golden230::PointListFigure(1) + golden230::PointListFigure(2) + golden230::RectangleFigure() +
                     golden230::PassiveFigure() + golden230::PictureFigure() + golden230::TextFigure("abc");
    screen.parts = PieAndPotentiometer();
    for (const StoredPart& part : Operations())
        screen.parts.push_back(part);
    const std::string golden = golden230::BaseScreen(screen);
    ScreenFileRequest whole;
    ASSERT_EQ(Load(whole, golden), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), 27u);
    EXPECT_GT(RefusedScreenMutants(golden, 230, 300), 0);
}

// A screen of every display and input kind loads in object-table order, each part becoming the editor
// object of its kind; the seeded mutations of it are read whole or refused with nothing made and the file
// left as it was.
TEST_F(Screens230, AScreenOfEveryDisplayAndInputLoadsAndItsMutantsAreReadWholeOrRefused)
{
    ScreenBytes screen;
    std::vector<int32_t> types;
    for (const auto& [part, type] : EveryDisplayAndInput())
    {
        screen.parts.push_back(part);
        types.push_back(type);
    }
    screen.parts.insert(screen.parts.begin(), {golden230::PartGroup(2)});
    const std::string golden = golden230::BaseScreen(screen);
    ScreenFileRequest whole;
    ASSERT_EQ(Load(whole, golden), 1);
    ASSERT_EQ(m_entities.m_createdReferences.size(), types.size());
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_TypeCode, types[i]) << i;

    EXPECT_GT(RefusedScreenMutants(golden, 230, 300), 0);
}
