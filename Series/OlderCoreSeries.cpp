#include "OlderCoreSeries.h"

#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/OlderResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "RaskSeries.h"
#include "SevaSeries.h"

namespace
{
// The Rask load list with the series' folder and prefix in place of the Rask ones; the libraries of
// "PLUGINS" keep their names. Made once a series and kept for the process.
const SeriesLibrary* RenamedLibraries(const char* name)
{
    struct Renamed
    {
        std::vector<std::string> files;
        std::vector<SeriesLibrary> rows;
    };
    static std::vector<std::unique_ptr<Renamed>> kept;
    const SeriesTable& rask = RaskSeries();
    auto renamed = std::make_unique<Renamed>();
    renamed->files.reserve(rask.libraryCount);
    for (int32_t index = 0; index < rask.libraryCount; ++index)
    {
        std::string file = rask.libraries[index].file;
        for (size_t at = file.find("Rask"); at != std::string::npos; at = file.find("Rask", at))
            file.replace(at, 4, name);
        renamed->files.push_back(file);
    }
    for (int32_t index = 0; index < rask.libraryCount; ++index)
    {
        SeriesLibrary row = rask.libraries[index];
        row.file = renamed->files[index].c_str();
        renamed->rows.push_back(row);
    }
    kept.push_back(std::move(renamed));
    return kept.back()->rows.data();
}

// No compare pane, no object-file lists, no operation-log and potentiometer commands, no movie and
// panel-file commands: none of them has a handler in an older core.
const uint32_t kAbsentCommands[] = {33042, 25603, 25604, 25605, 33060, 33061, 33062, 33063, 59418, 59425};
// The compare-pane toggle of the window panel and the two transfer entries of the transfer menu.
const UINT kAbsentRibbonCommands[] = {33042, 33061, 33062};

// --- the workspace ---

// The import takes a transfer project of every model but these.
const int32_t kRefusedTransferModels[] = {36, 40};

// --- the main frame ---

// The project panel without the operation-log and potentiometer buttons; its first button's caption
// is the series'.
template <UINT Caption> const RibbonRow* ProjectRows(size_t& count)
{
    static const RibbonRow rows[] = {
        RibbonButton(25307, Caption, 8, 8), RibbonSeparator(),
        RibbonButton(25308, 40268, 0, 0),   RibbonButton(25309, 40269, 1, 1),
        RibbonButton(35036, 40271, 2, 2),   RibbonSeparator(),
        RibbonButton(32869, 40273, 6, 6),   RibbonSeparator(),
        RibbonButton(32909, 40274, 9, 9),   RibbonButton(32882, 40275, 3, 3),
    };
    count = std::size(rows);
    return rows;
}

const RibbonRow kTransferRows[] = {
    RibbonButton(25801, 40210, 7, 2), RibbonSubItem(59409, 40211), RibbonSubItem(32961, 40212),
    RibbonSubItem(32788, 40213),      RibbonButton(25802, 86, 22, 6), RibbonSubItem(25803, 40341),
    RibbonSubItem(32784, 40214, 20),
};

// clang-format off
// The data displays with the video-display tool fourth and no calendar, on every model of the series.
const ToolBoxPage& OlderDataDisplaysPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_DATA_DISPLAYS, 2028, {
        {TXT_UI_TOOLBOX_NUMERIC_INPUT, 32852}, {TXT_UI_TOOLBOX_NUMERIC_DISPLAY, 32853},
        {TXT_UI_TOOLBOX_TEXT_DISPLAY, 25629}, {TXT_UI_TOOLBOX_VIDEO_DISPLAY, 32829},
        {TXT_UI_TOOLBOX_MESSAGE_DISPLAY, 25630}, {TXT_UI_TOOLBOX_MESSAGE_SWITCH, 25631},
        {TXT_UI_TOOLBOX_ALARM_LIST, 32825}, {TXT_UI_TOOLBOX_ALARM_LOG, 32826},
        {TXT_UI_TOOLBOX_PICTURE_DISPLAY, 25633}}};
    return page;
}

const ToolBoxPage& OlderSwitchesPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_SWITCHES, 2025, {
        {TXT_UI_TOOLBOX_BIT_BUTTON, 25618}, {TXT_UI_TOOLBOX_WORD_BUTTON, 25619},
        {TXT_UI_TOOLBOX_SCREEN_BUTTON, 25620}, {TXT_UI_TOOLBOX_PRINT_BUTTON, 25621},
        {TXT_UI_TOOLBOX_KEY_BUTTON, 32827}, {TXT_UI_TOOLBOX_MULTI_BUTTON, 33022},
        {TXT_UI_TOOLBOX_TOGGLE_BUTTON, 32828}, {TXT_UI_TOOLBOX_SELECTOR_SWITCH, 25623},
        {TXT_UI_TOOLBOX_POTENTIOMETER, 32777}}};
    return page;
}

const ToolBoxPage& OlderCommandsPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_COMMANDS, 2027, {
        {TXT_UI_TOOLBOX_BIT_COMMAND, 25639}, {TXT_UI_TOOLBOX_WORD_COMMAND, 25640},
        {TXT_UI_TOOLBOX_SCREEN_COMMAND, 25641}, {TXT_UI_TOOLBOX_PRINT_COMMAND, 25642},
        {TXT_UI_TOOLBOX_SCRIPT_COMMAND, 32879}, {TXT_UI_TOOLBOX_MULTI_COMMAND, 33023},
        {TXT_UI_TOOLBOX_TIMER, 25643}}};
    return page;
}
// clang-format on

const ToolBoxPage* const kToolBoxPages[] = {
    &SelectToolBoxPage(),    &FiguresToolBoxPage(), &OlderSwitchesPage(), &LampsToolBoxPage(),
    &OlderDataDisplaysPage(), &GraphsToolBoxPage(),  &OlderCommandsPage(),
};

// --- the panes ---

// The Seva tree without the operation-log, potentiometer, slot-30 and movie nodes.
constexpr int kIconFolder = 5;
constexpr int kIconSettings = 6;
const TreeNodeRow kTreeNodes[] = {
    {NodeBaseScreens, TXT_UI_TREE_BASE_SCREENS, 5, 1, kIconFolder, 0},
    {NodePopupScreens, TXT_UI_TREE_POPUP_SCREENS, 5, 1, kIconFolder, 0},
    {NodeProjectSettings, TXT_UI_TREE_PROJECT_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeAlarmLogSettings, TXT_UI_TREE_ALARM_LOG_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeTrendChannelSettings, TXT_UI_TREE_TREND_CHANNEL_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeProjectNumber, TXT_UI_TREE_PROJECT_NUMBER, 6, 6, kIconSettings, 0},
    {NodeRecipeSettings, TXT_UI_TREE_RECIPE_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeGlobalScript, TXT_UI_TREE_GLOBAL_SCRIPT, 6, 6, kIconSettings, 0},
    {NodeSlot26Settings, TXT_UI_TREE_SECURITY_SETTINGS, 2, 2, kIconSettings, 0},
    {NodeSlot26Option, TXT_UI_TREE_SECURITY_OPTION, 2, 2, kIconSettings, 0},
    {NodeMessageFormat, TXT_UI_TREE_MESSAGE_FORMAT, 6, 6, kIconSettings, 0},
    {NodePictures, TXT_UI_TREE_PICTURES, 11, 11, 11, 0},
    {NodeMessageEditor, TXT_UI_TREE_MESSAGE_EDITOR, 12, 12, 12, 0},
    {NodeScripts, TXT_UI_TREE_SCRIPTS, 13, 13, 13, 0},
    {NodeTagBrowser, TXT_UI_TREE_TAG_BROWSER, 14, 14, 14, 0},
};

// The Seva kinds in their order; the last entry's item data is 1520.
const PartKindRow kPartKinds[] = {
    {501, TXT_UI_KIND_TEXT_BIT_BUTTON},        {502, TXT_UI_KIND_TEXT_WORD_BUTTON},
    {503, TXT_UI_KIND_TEXT_SCREEN_BUTTON},     {526, TXT_UI_KIND_TEXT_PRINT_BUTTON},
    {504, TXT_UI_KIND_TEXT_KEY_BUTTON},        {535, TXT_UI_KIND_TEXT_MULTI_BUTTON},
    {525, TXT_UI_PALETTE_KEYPAD_DESIGN},       {505, TXT_UI_KIND_TEXT_SELECTOR_SWITCH},
    {506, TXT_UI_KIND_TEXT_POTENTIOMETER},     {507, TXT_UI_KIND_TEXT_NUM_INPUT},
    {508, TXT_UI_KIND_TEXT_CHR_INPUT},         {509, TXT_UI_KIND_TEXT_LAMP},
    {534, TXT_UI_KIND_TEXT_MULTI_LAMP},        {511, TXT_UI_KIND_TEXT_MESSAGE_DISPLAY},
    {512, TXT_UI_KIND_TEXT_MESSAGE_SWITCH},    {513, TXT_UI_KIND_TEXT_ALARM_LIST_DISPLAY},
    {514, TXT_UI_KIND_TEXT_ALARM_LOG},         {515, TXT_UI_KIND_TEXT_NUM_DISPLAY},
    {516, TXT_UI_KIND_TEXT_BAR_GRAPH},         {517, TXT_UI_KIND_TEXT_TREND_CHART},
    {518, TXT_UI_KIND_TEXT_PIE_CHART},         {519, TXT_UI_KIND_TEXT_METER},
    {520, TXT_UI_KIND_TEXT_CALENDAR},          {1520, TXT_UI_PALETTE_PICTURE_LIBRARIES},
};

// --- the screen views and the structure diagram ---

const CompositeUndoRow kCompositeUndoCodes[] = {{504, UNDO_OP_KEYPAD_PROPERTIES},
                                                {514, UNDO_OP_COMPOSITE_PROPERTIES},
                                                {513, UNDO_OP_COMPOSITE_PROPERTIES}};
const DiagramContainerRow kDiagramContainers[] = {{513, 2}, {514, 3}};

// The frame icons and the help topic of kind 113 of the four cores that share them (Tavo has its own).
constexpr UINT kBaseScreenIcon = IDI_OLDER_BASE_SCREEN_FRAME;
constexpr UINT kPopupScreenIcon = IDI_OLDER_POPUP_SCREEN_FRAME;
constexpr UINT kLibraryScreenIcon = IDI_OLDER_LIBRARY_SCREEN_FRAME;
const HelpTopicRow kHelpTopics[] = {{113, 5033}};
} // namespace

SeriesTable OlderCoreTable(const char* name, UINT projectCaption)
{
    const SeriesTable& rask = RaskSeries();
    SeriesTable table = rask;
    table.name = name;
    // A deque keeps every folder's text where it is while more are added.
    static std::deque<std::string> folders;
    folders.push_back(std::string(name) + "\\");
    table.folder = folders.back().c_str();
    table.libraries = RenamedLibraries(name);
    table.ownSettingsModels = nullptr;
    table.ownSettingsModelCount = 0;
    table.commands = {nullptr, 0, kAbsentCommands, static_cast<int32_t>(std::size(kAbsentCommands))};

    CoreWorkspaceSeries& workspace = table.workspace;
    workspace = {};
    workspace.savesReadOnlyProjectAs = true;
    workspace.fileRefusedText = TXT3_PANEL_REFUSES_FILE;
    SetRows(workspace.refusedTransferModels, workspace.refusedTransferModelCount, kRefusedTransferModels);
    SetRows(workspace.helpTopics, workspace.helpTopicCount, kHelpTopics);

    CoreFrameSeries& frame = table.frame;
    frame = {};
    frame.portraitOrientations = 0;
    frame.projectRows = projectCaption == 5312 ? ProjectRows<5312>(frame.projectRowCount)
                                               : ProjectRows<40267>(frame.projectRowCount);
    SetRows(frame.transferRows, frame.transferRowCount, kTransferRows);
    SetRows(frame.absentRibbonCommands, frame.absentRibbonCommandCount, kAbsentRibbonCommands);
    SetRows(frame.toolBoxPages, frame.toolBoxPageCount, kToolBoxPages);

    CorePaneSeries& panes = table.panes;
    panes = {};
    SetRows(panes.treeNodes, panes.treeNodeCount, kTreeNodes);
    SetRows(panes.partKinds, panes.partKindCount, kPartKinds);

    CoreViewSeries& views = table.views;
    views = {};
    views.baseScreenIcon = kBaseScreenIcon;
    views.popupScreenIcon = kPopupScreenIcon;
    views.libraryScreenIcon = kLibraryScreenIcon;
    SetRows(views.compositeUndoCodes, views.compositeUndoCodeCount, kCompositeUndoCodes);
    SetRows(views.diagramContainers, views.diagramContainerCount, kDiagramContainers);

    // The online window as the Seva core's, but that no protocol is reached only through the panel.
    table.online = SevaSeries().online;
    table.online.panelOnlyProtocols = nullptr;
    table.online.panelOnlyProtocolCount = 0;
    return table;
}
