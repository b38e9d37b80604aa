// A format-2.00 screen of every figure kind through the Brax 2.00 window: the document picks each
// figure's class from its tag and shape bytes, the class reads its bytes and fills the editor record,
// and the screen-object library makes one object a figure; a figure group gathers its members. The
// message, numeric and character parts of a base screen become their editor parts at their anchors.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "EveryPart200.h"
#include "Figures200Goldens.h"
#include "Format200/Serializer200Builds.h"
#include "InputGoldens200.h"
#include "MessageGoldens200.h"
#include "MessageBoxAnswerer.h"
#include "PartGoldens200.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ScreenFile200Golden.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
class Screens200 : public ::testing::Test
{
protected:
    Screens200() : m_window(ser200::NewSerializerWindow(nullptr))
    {
        m_services.m_formatVersion = 2.0f;
        EXPECT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
    }
    ~Screens200() override
    {
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window->DestroyWindow();
    }

    LRESULT Load(ScreenFileRequest& request, const golden200::ScreenBytes& screen)
    {
        request.m_ScreenKind = screen.kind;
        request.m_FilePath = m_folder.Write("S0001.scr", screen.Build()).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }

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
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(CreatedType(i), expected[i]) << i;
}

TEST_F(Screens200, AFigureGroupGathersItsMembers)
{
    golden200::ScreenBytes screen;
    screen.figures = golden200::FigureGroup(2) + golden200::LineFigure(1, 2, 3, 4) +
                     golden200::RectangleFigure(1) + golden200::TextFigure({}, "Free");
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, screen), 1);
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
    ActionTail bit;
    bit.actionFlags = 0x10;
    bit.code = 1;
    ActionTail key;
    key.keyMark = 1;
    key.code = 133;
    ScreenTail screenChange = {{"Go", 71, 0, 0}, 7000};
    WordTail word = {{"Word", 56, 0, 0}};
    const uint32_t actionBlock = 8 + 4; // behind the kind block and the padded "Act"
    golden200::ScreenBytes screen;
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
    EXPECT_EQ(keyButton->m_KeyCode, 0xFF85);
    const auto* wordButton =
        dynamic_cast<const WordButtonRecord*>(m_entities.Object(m_entities.m_createdReferences[2]));
    ASSERT_NE(wordButton, nullptr);
    EXPECT_EQ(const_cast<WordButtonRecord*>(wordButton)->OperationCode(), 6);
    const auto* screenCommand =
        dynamic_cast<const ScreenCommandRecord*>(m_entities.Object(m_entities.m_createdReferences[6]));
    ASSERT_NE(screenCommand, nullptr);
    EXPECT_EQ(screenCommand->m_ScreenAction, 5u);
    EXPECT_EQ(screenCommand->m_StartPoint, CPoint(130, 20));
    EXPECT_EQ(screenCommand->m_EndPoint, CPoint(150, 40));
}

// A screen whose screen button names a stored type without a block loads nothing.
TEST_F(Screens200, AnUnknownStoredTypeRefusesTheScreen)
{
    using namespace PartGoldens200;
    golden200::ScreenBytes screen;
    screen.parts = {{ButtonBytes(Button()) + ScreenTailBytes({{"Go", 60, 0, 0}}), 7, 70, 10, 20},
                    {CommandHeaderBytes({2, 255, 20}) + ScreenTailBytes(ScreenTail()), 2, 50, 30, 20}};
    ScreenFileRequest request;
    EXPECT_EQ(Load(request, screen), 0);
    EXPECT_TRUE(m_entities.m_createdReferences.empty());
}

TEST_F(Screens200, TheMessageNumericAndCharacterPartsOfABaseScreenBecomeTheirEditorParts)
{
    golden200::ScreenBytes screen;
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
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_StartPoint, corners[i]) << i;
    }
}

// The shared list of every part kind: each row becomes its editor part on every screen kind, in the
// list's order, and a base screen's parts stand at their anchors.
TEST_F(Screens200, EveryPartKindOfTheSharedListBecomesItsEditorPartOnEveryScreenKind)
{
    const std::vector<golden200::PartKindRow> kinds = golden200::EveryPartKind();
    for (int kind : {0, 1, 2})
    {
        m_entities.m_createdReferences.clear();
        golden200::ScreenBytes screen;
        screen.kind = kind;
        for (size_t i = 0; i < kinds.size(); ++i)
        {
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
            if (kind == 0)
            {
                EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_StartPoint,
                          CPoint(screen.parts[i].anchorX, screen.parts[i].anchorY))
                    << "row " << i;
            }
        }
    }
}
} // namespace
