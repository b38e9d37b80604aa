#include "ToolBoxPage.h"

#include "Contracts/StringResources/ToolBoxTexts.h"

// clang-format off
const ToolBoxPage& SelectToolBoxPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_SELECT, 2030, {{TXT_UI_TOOLBOX_SELECT, 25601}}};
    return page;
}

const ToolBoxPage& FiguresToolBoxPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_FIGURES, 2024, {
        {TXT_UI_TOOLBOX_LINE, 27001}, {TXT_UI_TOOLBOX_POLYLINE, 27002}, {TXT_UI_TOOLBOX_POLYGON, 27003},
        {TXT_UI_TOOLBOX_RECTANGLE, 27004}, {TXT_UI_TOOLBOX_ELLIPSE, 27005}, {TXT_UI_TOOLBOX_ARC, 27006},
        {TXT_UI_TOOLBOX_PIE, 27007}, {TXT_UI_TOOLBOX_TRIANGLE, 27008}, {TXT_UI_TOOLBOX_DIAMOND, 27009},
        {TXT_UI_TOOLBOX_PENTAGON, 27010}, {TXT_UI_TOOLBOX_HEXAGON, 27011}, {TXT_UI_TOOLBOX_OCTAGON, 27012},
        {TXT_UI_TOOLBOX_PAINT, 27013}, {TXT_UI_TOOLBOX_PICTURE, 25616}, {TXT_UI_TOOLBOX_TEXT, 25617}}};
    return page;
}

const ToolBoxPage& LampsToolBoxPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_LAMPS, 2029,
                                     {{TXT_UI_TOOLBOX_LAMP, 25628}, {TXT_UI_TOOLBOX_MULTI_LAMP, 32947}}};
    return page;
}

const ToolBoxPage& DataDisplaysToolBoxPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_DATA_DISPLAYS, 2028, {
        {TXT_UI_TOOLBOX_NUMERIC_INPUT, 32852}, {TXT_UI_TOOLBOX_CHARACTER_INPUT, 32853},
        {TXT_UI_TOOLBOX_PICTURE_DISPLAY, 25629}, {TXT_UI_TOOLBOX_MESSAGE_DISPLAY, 25630},
        {TXT_UI_TOOLBOX_MESSAGE_SWITCH, 25631}, {TXT_UI_TOOLBOX_ALARM_LIST, 32825},
        {TXT_UI_TOOLBOX_ALARM_LOG, 32826}, {TXT_UI_TOOLBOX_NUMERIC_DISPLAY, 25633},
        {TXT_UI_TOOLBOX_CALENDAR, 25638}}};
    return page;
}

const ToolBoxPage& GraphsToolBoxPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_GRAPHS, 2026, {
        {TXT_UI_TOOLBOX_BAR_GRAPH, 25634}, {TXT_UI_TOOLBOX_TREND_CHART, 25635}, {TXT_UI_TOOLBOX_PIE_GRAPH, 25636},
        {TXT_UI_TOOLBOX_METER, 25637}}};
    return page;
}
// clang-format on
