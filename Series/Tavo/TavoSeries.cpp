#include "OlderCoreSeries.h"

#include "Contracts/ResourceLibrary/OlderResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "OlderCurrentSerializerSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"

namespace
{
// clang-format off
// The commands with the longer label of the script command, on the model-independent library's bitmap.
const ToolBoxPage& CommandsPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_COMMANDS, 2027, {
        {TXT_UI_TOOLBOX_BIT_COMMAND, 25639}, {TXT_UI_TOOLBOX_WORD_COMMAND, 25640},
        {TXT_UI_TOOLBOX_SCREEN_COMMAND, 25641}, {TXT_UI_TOOLBOX_PRINT_COMMAND, 25642},
        {TXT_UI_TOOLBOX_SCRIPT_COMMAND_LONG, 32879}, {TXT_UI_TOOLBOX_MULTI_COMMAND, 33023},
        {TXT_UI_TOOLBOX_TIMER, 25643}}};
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

const ToolBoxPage* const kToolBoxPages[] = {
    &SelectToolBoxPage(),    &FiguresToolBoxPage(), nullptr, &LampsToolBoxPage(),
    &DataDisplaysToolBoxPage(), &GraphsToolBoxPage(),  &CommandsPage(),
};

// The part pane's last entry; its kinds leave out the bar graph in orientation 1.
constexpr int32_t kLastPartEntry = 1500;
const HelpTopicRow kHelpTopics[] = {{113, 5032}};

SeriesTable TavoTable()
{
    SeriesTable table = OlderCoreTable("Tavo", 5312);
    table.workspace.serializer = &kTavoCurrentSerializerSeries;
    table.workspace.printManager = &TavoPrintManagerSeries();
    table.workspace.projectManager = &TavoProjectManagerSeries();
    SetRows(table.workspace.helpTopics, table.workspace.helpTopicCount, kHelpTopics);

    // The model pane, the limits of a landscape panel that orientation 1 exchanges, the view settings
    // of model 23.
    CoreFrameSeries& frame = table.frame;
    frame.modelPaneText = "Tavo-KT77PM*";
    frame.widthLimit = 299;
    frame.heightLimit = 99;
    frame.portraitOrientations = 1u << 1;
    frame.viewSettingsModel = 23;
    static const ToolBoxPage* pages[std::size(kToolBoxPages)] = {};
    for (size_t page = 0; page < std::size(kToolBoxPages); ++page)
        pages[page] = kToolBoxPages[page] != nullptr ? kToolBoxPages[page] : frame.toolBoxPages[page];
    SetRows(frame.toolBoxPages, frame.toolBoxPageCount, pages);
    // Pages 5 and 6 wait for the first screen frame: page 5 follows the orientation.
    frame.completedPagesFrom = 5;
    frame.portraitGraphsPage = &PortraitGraphsPage();
    frame.seriesResourcesModel = 23;

    table.views.baseScreenIcon = IDI_TAVO_BASE_SCREEN_FRAME;
    table.views.popupScreenIcon = IDI_TAVO_POPUP_SCREEN_FRAME;
    table.views.libraryScreenIcon = IDI_TAVO_LIBRARY_SCREEN_FRAME;
    table.panes.lastPartEntry = kLastPartEntry;
    table.panes.portraitHiddenKind = 516;
    return table;
}
} // namespace

const SeriesTable& TavoSeries()
{
    static const SeriesTable table = TavoTable();
    return table;
}
