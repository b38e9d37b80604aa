// The service window's style commands over drawing figures: a property set on the figures that take
// it and kept for new figures, the common value of a selection, and whether a command applies.
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"

namespace ScreenEntitiesStylesTests
{
class ScreenEntitiesStylesTest : public ServiceWindowFixture
{
protected:
    int32_t Read(uint32_t reference, int property)
    {
        int32_t value = -99;
        m_window.LookupObject(reference)->Query(property, &value);
        return value;
    }
};

TEST_F(ScreenEntitiesStylesTest, ASetReachesTheFiguresThatTakeItAndBecomesTheDefault)
{
    uint32_t rectangle = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    uint32_t text = AddTest(TYPE_TEXT, {0, 0, 10, 10}, "text");
    uint32_t paint = AddFigure(TYPE_PAINT_FILL, {0, 0, 10, 10});
    int32_t lineStyle = 3;
    FigureRecord list = ListOf({rectangle, text, paint});
    EXPECT_EQ(1, Send(WM_SE_SET_STYLE_12, reinterpret_cast<WPARAM>(&lineStyle), &list));
    EXPECT_EQ(3, Read(rectangle, 12));
    EXPECT_NE(3, Read(paint, 12)) << "a paint figure has no line style";
    EXPECT_EQ(3, m_window.m_figureStyle.m_LineStyle);

    int32_t colour = 0x123456;
    FigureRecord missing = ListOf({rectangle, 777});
    EXPECT_EQ(0, Send(WM_SE_SET_STYLE_9, reinterpret_cast<WPARAM>(&colour), &missing));
    EXPECT_NE(0x123456u, m_window.m_figureStyle.m_LineColour) << "a failed walk keeps the default";
    EXPECT_EQ(0, Send(WM_SE_SET_STYLE_9, 0, &list));
}

TEST_F(ScreenEntitiesStylesTest, TheCommonValueIsMinusOneWhenTheFiguresDisagree)
{
    uint32_t a = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    uint32_t b = AddFigure(TYPE_ELLIPSE, {0, 0, 10, 10});
    uint32_t text = AddTest(TYPE_TEXT, {0, 0, 10, 10});
    int32_t width = 3;
    FigureRecord both = ListOf({a, text, b});
    Send(WM_SE_SET_STYLE_13, reinterpret_cast<WPARAM>(&width), &both);
    EXPECT_EQ(3, Send(WM_SE_GET_STYLE, 13, &both));
    width = 4;
    FigureRecord onlyB = ListOf({b});
    Send(WM_SE_SET_STYLE_13, reinterpret_cast<WPARAM>(&width), &onlyB);
    EXPECT_EQ(-1, Send(WM_SE_GET_STYLE, 13, &both));
    FigureRecord empty = ListOf({});
    EXPECT_EQ(0, Send(WM_SE_GET_STYLE, 13, &empty));
}

TEST_F(ScreenEntitiesStylesTest, CommandsApplyByTheFiguresKinds)
{
    uint32_t polyline = AddFigure(TYPE_POLYLINE, {0, 0, 10, 10});
    uint32_t rectangle = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    FigureRecord both = ListOf({polyline, rectangle});
    FigureRecord single = ListOf({polyline});
    EXPECT_EQ(1, Send(WM_SE_TEST_STYLE_APPLIES_2, 10, &both));
    EXPECT_EQ(0, Send(WM_SE_TEST_STYLE_APPLIES_2, 10, &single));
    EXPECT_EQ(1, Send(WM_SE_TEST_STYLE_APPLIES, 10, &both)) << "the last item decides";
    FigureRecord reversed = ListOf({rectangle, polyline});
    EXPECT_EQ(0, Send(WM_SE_TEST_STYLE_APPLIES, 10, &reversed));
    EXPECT_EQ(0, Send(WM_SE_TEST_STYLE_APPLIES_2, 13, &both)) << "the width command never applies";

    EXPECT_EQ(0, Send(WM_SE_GET_STYLE_OF_TYPE, 2, &both));
    EXPECT_EQ(1, Send(WM_SE_GET_STYLE_OF_TYPE, 2, &single));
    EXPECT_EQ(1, Send(WM_SE_GET_STYLE_OF_TYPE, 0, &both));
    FigureRecord none = ListOf({});
    EXPECT_EQ(0, Send(WM_SE_GET_STYLE_OF_TYPE, 2, &none));
}

// The shadow's colour belongs to a shadowed text (effect 3) alone: a text of another effect neither
// offers it nor takes it.
TEST_F(ScreenEntitiesStylesTest, AShadowColourIsATextOfTheShadowEffects)
{
    uint32_t text = AddFigure(TYPE_TEXT, {0, 0, 10, 10});
    FigureRecord list = ListOf({text});
    for (int32_t effect : {1, 2, 3})
    {
        Send(WM_SE_SET_STYLE_17, reinterpret_cast<WPARAM>(&effect), &list);
        EXPECT_EQ(effect == 3 ? 1 : 0, Send(WM_SE_TEST_STYLE_APPLIES, 16, &list)) << "effect " << effect;
        int32_t colour = 0x00A0B0C0 + effect;
        Send(WM_SE_SET_STYLE_16, reinterpret_cast<WPARAM>(&colour), &list);
        EXPECT_EQ(effect == 3, Read(text, 16) == colour) << "effect " << effect;
    }
}
} // namespace ScreenEntitiesStylesTests
