#include "OlderCoreSeries.h"

#include "Contracts/ResourceLibrary/OlderResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"
#include "SevaSeries.h"

namespace
{
// clang-format off
// The Seva commands with the longer label of the script command.
const ToolBoxPage& CommandsPage()
{
    static const ToolBoxPage page = []
    {
        ToolBoxPage commands = *SevaSeries().frame.toolBoxPages[6];
        commands.tools[4].label = TXT_UI_TOOLBOX_SCRIPT_COMMAND_LONG;
        return commands;
    }();
    return page;
}

// The graphs of a portrait panel (orientation 1): no bar graph, on the Tavo bitmap.
const ToolBoxPage& PortraitGraphsPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_GRAPHS, IDB_TAVO_TOOLBOX_PORTRAIT_GRAPHS, {
        {TXT_UI_TOOLBOX_TREND_CHART, 25635}, {TXT_UI_TOOLBOX_PIE_GRAPH, 25636}, {TXT_UI_TOOLBOX_METER, 25637}}};
    return page;
}
// clang-format on

// The part pane's last entry; its kinds leave out the bar graph in orientation 1.
constexpr int32_t kLastPartEntry = 1500;
const HelpTopicRow kHelpTopics[] = {{113, IDR_TAVO_TREE_EDITOR_MENU}};

SeriesTable TavoTable()
{
    // Limits of a landscape panel, which orientation 1 exchanges; the view settings of model 23.
    SeriesTable table = OlderCoreTable({"Tavo", 5312, 23, "Tavo-KT77PM*", 299, 99, &kTavoCurrentSerializerSeries,
                                        &TavoPrintManagerSeries, &TavoProjectManagerSeries});
    SetRows(table.workspace.helpTopics, table.workspace.helpTopicCount, kHelpTopics);
    table.workspace.packsTagFilesBeforeSaveQuestion = true;

    CoreFrameSeries& frame = table.frame;
    frame.portraitOrientations = 1u << 1;
    // The data displays with the calendar and no video display, the commands with the longer label.
    static const ToolBoxPage* pages[7] = {};
    for (int32_t page = 0; page < 7; ++page)
        pages[page] = frame.toolBoxPages[page];
    pages[4] = &DataDisplaysToolBoxPage();
    pages[6] = &CommandsPage();
    frame.toolBoxPages = pages;
    // Pages 5 and 6 wait for the first screen frame: page 5 follows the orientation.
    frame.completedPagesFrom = 5;
    frame.portraitGraphsPage = &PortraitGraphsPage();
    frame.seriesResourcesModel = 23;

    table.views.baseScreenIcon = IDI_TAVO_BASE_SCREEN_FRAME;
    table.views.popupScreenIcon = IDI_TAVO_POPUP_SCREEN_FRAME;
    table.views.libraryScreenIcon = IDI_TAVO_LIBRARY_SCREEN_FRAME;
    table.panes.lastPartEntry = kLastPartEntry;
    table.panes.portraitHiddenKind = 516;
    // Thumbnails a third as high as wide, exchanged in orientation 1 only; codes 3 and up keep them.
    table.panes.thumbnailOrientationCount = 3;
    table.panes.thumbnailPortraitOrientations = 1u << 1;
    table.panes.thumbnailShortSideThird = true;
    table.panes.screenListOwnerDrawnMenus = true;
    return table;
}
} // namespace

const SeriesTable& TavoSeries()
{
    static const SeriesTable table = TavoTable();
    return table;
}
