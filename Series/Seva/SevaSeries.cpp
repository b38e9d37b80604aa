#include "SevaSeries.h"

#include <iterator>

#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "PrintManagerSeries.h"
#include "SerializerSeries.h"
#include "SevaOwnSettingsModels.h"
#include "SevaVideoDisplayModels.h"
#include "SlotTable.h"

namespace
{
// Load order of a project start; the libraries loaded again at every start (the others only while
// none is held).
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaProjectManager.dll", SLOT_PROJECT_MANAGER, true},
    {"Seva\\SevaFontManager.dll", SLOT_FONT_MANAGER, true},
    {"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
    {"Seva\\SevaMessageManager.dll", SLOT_MESSAGE_MANAGER, true},
    {"Seva\\SevaRepresentationManager.dll", SLOT_REPRESENTATION, true},
    {"Seva\\SevaGridFrameManager.dll", SLOT_GRID_FRAME, true},
    {"PLUGINS\\Trevanth.dll", SLOT_TRIGGER_CONDITIONS},
    {"Seva\\SevaPictureManager.dll", SLOT_PICTURE_MANAGER, true},
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaUndoRedoManager.dll", SLOT_UNDO_REDO, true},
    {"Seva\\SevaScriptManager.dll", SLOT_SCRIPT_MANAGER, true},
    {"Seva\\SevaProtocolManager.dll", SLOT_PROTOCOL_MANAGER},
    {"Seva\\SevaSoundManager.dll", SLOT_SOUND_MANAGER},
    {"PLUGINS\\Pellam.dll", -1, true},
    {"PLUGINS\\Custel.dll", SLOT_USER_MANAGER, true},
};
constexpr int32_t kLibraryCount = sizeof(kLibraries) / sizeof(kLibraries[0]);

// Free order: font manager first, the project manager after it, the sound manager before the device
// manager.
const int32_t kFreeOrder[kLibraryCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10, 11, 12, 14, 15};

// Font manager, serializer, message manager, screen objects, picture manager, device manager,
// trigger conditions, script manager, project manager, sound manager; the screen objects stay.
const int32_t kTemporaryLoad[] = {1, 3, 4, 2, 8, 9, 7, 11, 0, 13};
const int32_t kTemporaryRequired[] = {3, 8, 9, 7, 13, 0, 1};
const int32_t kTemporaryFree[] = {4, 7, 9, 3, 8, 11, 0, 1, 13};

// Device manager, protocol manager, trigger conditions, serializer.
const int32_t kTakenFromHub[] = {9, 12, 7, 3};


// --- the workspace ---

// The import refuses two settings pairs, takes the three Seva models and never a 54 into a smaller
// project, nor a 52 into another model.
const SettingsBytePair kRefusedImportPairs[] = {{27, 0}, {17, 6}};
const int32_t kImportModels[] = {54, 52, 48};
const ModelPair kRefusedImportModels[] = {{54, 52}, {54, 48}, {52, 54}, {52, 48}};
const int32_t kHiddenDeviceAddressKinds[] = {2, 3};

// --- the main frame ---

const RibbonRow kProjectRows[] = {
    RibbonButton(25307, 5312, 8, 8),   RibbonSeparator(),
    RibbonButton(25308, 40268, 0, 0),  RibbonButton(25309, 40269, 1, 1),
    RibbonButton(33060, 40270, 4, 4),  RibbonButton(35036, 40271, 2, 2),
    RibbonSeparator(),                 RibbonButton(33063, 40272, 5, 5),
    RibbonSeparator(),                 RibbonButton(32869, 40273, 6, 6),
    RibbonSeparator(),                 RibbonButton(32909, 40274, 9, 9),
    RibbonButton(32882, 40275, 3, 3),  RibbonButton(59418, 40437, 10, 10),
    RibbonSeparator(),                 RibbonButton(59425, 40454, 11, 11, kRowVideoModel),
};
const RibbonRow kTransferRows[] = {
    RibbonButton(25801, 40210, 7, 2), RibbonSubItem(59409, 40211), RibbonSubItem(32961, 40431),
    RibbonSubItem(32788, 40432),      RibbonButton(25802, 86, 22, 6), RibbonSubItem(25803, 40341),
    RibbonSubItem(32784, 40214, 20),
};
const RibbonCaption kSecondCaptions[] = {{32961, 40431}, {32788, 40432}};

// clang-format off
const ToolBoxPage& SwitchesPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_SWITCHES, 2025, {
        {TXT_UI_TOOLBOX_BIT_BUTTON, 25618}, {TXT_UI_TOOLBOX_WORD_BUTTON, 25619},
        {TXT_UI_TOOLBOX_SCREEN_BUTTON, 25620}, {TXT_UI_TOOLBOX_PRINT_BUTTON, 25621},
        {TXT_UI_TOOLBOX_KEY_BUTTON, 32827}, {TXT_UI_TOOLBOX_MULTI_BUTTON, 33022},
        {TXT_UI_TOOLBOX_TOGGLE_BUTTON, 32828}, {TXT_UI_TOOLBOX_SELECTOR_SWITCH, 25623},
        {TXT_UI_TOOLBOX_POTENTIOMETER, 32777}}};
    return page;
}

const ToolBoxPage& CommandsPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_COMMANDS, 2027, {
        {TXT_UI_TOOLBOX_BIT_COMMAND, 25639}, {TXT_UI_TOOLBOX_WORD_COMMAND, 25640},
        {TXT_UI_TOOLBOX_SCREEN_COMMAND, 25641}, {TXT_UI_TOOLBOX_PRINT_COMMAND, 25642},
        {TXT_UI_TOOLBOX_SCRIPT_COMMAND, 32879}, {TXT_UI_TOOLBOX_MULTI_COMMAND, 33023},
        {TXT_UI_TOOLBOX_TIMER, 25643}}};
    return page;
}

// The data-display page of the model with a video display: the video display after the text display.
const ToolBoxPage& VideoModelDataDisplaysPage()
{
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_DATA_DISPLAYS, 2045, {
        {TXT_UI_TOOLBOX_NUMERIC_INPUT, 32852}, {TXT_UI_TOOLBOX_CHARACTER_INPUT, 32853},
        {TXT_UI_TOOLBOX_PICTURE_DISPLAY, 25629}, {TXT_UI_TOOLBOX_VIDEO_DISPLAY, 32829},
        {TXT_UI_TOOLBOX_MESSAGE_DISPLAY, 25630}, {TXT_UI_TOOLBOX_MESSAGE_SWITCH, 25631},
        {TXT_UI_TOOLBOX_ALARM_LIST, 32825}, {TXT_UI_TOOLBOX_ALARM_LOG, 32826},
        {TXT_UI_TOOLBOX_NUMERIC_DISPLAY, 25633}, {TXT_UI_TOOLBOX_CALENDAR, 25638}}};
    return page;
}
// clang-format on

const ToolBoxPage* const kToolBoxPages[] = {
    &SelectToolBoxPage(),       &FiguresToolBoxPage(), &SwitchesPage(), &LampsToolBoxPage(),
    &DataDisplaysToolBoxPage(), &GraphsToolBoxPage(),  &CommandsPage(),
};
// The model whose panels show a video display has a data-display page with the tool.
const ToolBoxModelPage kModelPages[] = {{kSevaVideoDisplayModels[0], 4, &VideoModelDataDisplaysPage()}};

// --- the panes ---

constexpr int kIconFolder = 5;
constexpr int kIconSettings = 6;
const TreeNodeRow kTreeNodes[] = {
    {NodeBaseScreens, TXT_UI_TREE_BASE_SCREENS, 5, 1, kIconFolder, 0},
    {NodePopupScreens, TXT_UI_TREE_POPUP_SCREENS, 5, 1, kIconFolder, 0},
    {NodeProjectSettings, TXT_UI_TREE_PROJECT_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeAlarmLogSettings, TXT_UI_TREE_ALARM_LOG_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeTrendChannelSettings, TXT_UI_TREE_TREND_CHANNEL_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeOperationLogSettings, TXT_UI_TREE_OPERATION_LOG_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeProjectNumber, TXT_UI_TREE_PROJECT_NUMBER, 6, 6, kIconSettings, 0},
    {NodePotentiometer, TXT_UI_TREE_POTENTIOMETER, 6, 6, kIconSettings, 0},
    {NodeRecipeSettings, TXT_UI_TREE_RECIPE_SETTINGS, 6, 6, kIconSettings, 0},
    {NodeGlobalScript, TXT_UI_TREE_GLOBAL_SCRIPT, 6, 6, kIconSettings, 0},
    {NodeSlot30Item, TXT_UI_TREE_SLOT30_ITEM, 6, 6, kIconSettings, 0},
    {NodeMovieSettings, TXT_UI_TREE_MOVIE_SETTINGS, 6, 6, kIconSettings, 54},
    {NodeSlot26Settings, TXT_UI_TREE_SECURITY_SETTINGS, 2, 2, kIconSettings, 0},
    {NodeSlot26Option, TXT_UI_TREE_SECURITY_OPTION, 2, 2, kIconSettings, 0},
    {NodeMessageFormat, TXT_UI_TREE_MESSAGE_FORMAT, 6, 6, kIconSettings, 0},
    {NodePictures, TXT_UI_TREE_PICTURES, 11, 11, 11, 0},
    {NodeMessageEditor, TXT_UI_TREE_MESSAGE_EDITOR, 12, 12, 12, 0},
    {NodeScripts, TXT_UI_TREE_SCRIPTS, 13, 13, 13, 0},
    {NodeTagBrowser, TXT_UI_TREE_TAG_BROWSER, 14, 14, 14, 0},
};

// The kind list in its order; the last entry browses the picture libraries.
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
    {520, TXT_UI_KIND_TEXT_CALENDAR},          {1543, TXT_UI_PALETTE_PICTURE_LIBRARIES},
};

// --- the screen views and the structure diagram ---

const CompositeUndoRow kCompositeUndoCodes[] = {{504, UNDO_OP_KEYPAD_PROPERTIES},
                                                {514, UNDO_OP_COMPOSITE_PROPERTIES},
                                                {513, UNDO_OP_COMPOSITE_PROPERTIES},
                                                {543, UNDO_OP_COMPOSITE_PROPERTIES}};
const DiagramContainerRow kDiagramContainers[] = {{513, 2}, {514, 3}, {543, 4}};

// --- the online window ---

const char* const kPanelOnlyProtocols[] = {"Ethernet/IP(Logix Native Tag)", "ROC Protocol"};
// The screen monitor holds back the addresses of tag devices.
const int32_t kScreenMonitorHiddenAddressKinds[] = {2};

SeriesTable SevaTable()
{
    SeriesTable seva = {"Seva", "Seva\\", kLibraries, kLibraryCount, kFreeOrder, kTemporaryLoad, 10,
                        kTemporaryRequired, 7, kTemporaryFree, 9, kTakenFromHub, 4, 89, 115, 2000,
                        kSevaOwnSettingsModels, kSevaOwnSettingsModelCount};
    CoreWorkspaceSeries& workspace = seva.workspace;
    workspace.closeTellsTagEditor = true;
    workspace.fileRefusedText = TXT3_PANEL_REFUSES_FILE;
    SetRows(workspace.refusedImportPairs, workspace.refusedImportPairCount, kRefusedImportPairs);
    SetRows(workspace.importModels, workspace.importModelCount, kImportModels);
    SetRows(workspace.refusedImportModels, workspace.refusedImportModelCount, kRefusedImportModels);
    SetRows(workspace.hiddenDeviceAddressKinds, workspace.hiddenDeviceAddressKindCount,
            kHiddenDeviceAddressKinds);
    workspace.serializer = &kSevaSerializerSeries;
    workspace.printManager = &SevaPrintManagerSeries();

    CoreFrameSeries& frame = seva.frame;
    frame.modelPaneText = "Seva-KT77PM*";
    frame.widthLimit = 799;
    frame.heightLimit = 599;
    SetRows(frame.projectRows, frame.projectRowCount, kProjectRows);
    SetRows(frame.transferRows, frame.transferRowCount, kTransferRows);
    SetRows(frame.secondCaptions, frame.secondCaptionCount, kSecondCaptions);
    SetRows(frame.toolBoxPages, frame.toolBoxPageCount, kToolBoxPages);
    SetRows(frame.modelPages, frame.modelPageCount, kModelPages);

    CorePaneSeries& panes = seva.panes;
    SetRows(panes.treeNodes, panes.treeNodeCount, kTreeNodes);
    SetRows(panes.partKinds, panes.partKindCount, kPartKinds);
    panes.meterVariantFromLibraryText = true;
    panes.compareStateBitmap = IDB_SEVA_COMPARE_TREE_ICONS;

    CoreViewSeries& views = seva.views;
    SetRows(views.compositeUndoCodes, views.compositeUndoCodeCount, kCompositeUndoCodes);
    SetRows(views.diagramContainers, views.diagramContainerCount, kDiagramContainers);
    SetRows(views.videoDisplayModels, views.videoDisplayModelCount, kSevaVideoDisplayModels);

    CoreOnlineSeries& online = seva.online;
    online.textViewShownMessage = WM_TEXT_VIEW_ONLINE_VALUES_SHOWN;
    SetRows(online.panelOnlyProtocols, online.panelOnlyProtocolCount, kPanelOnlyProtocols);
    online.registerMonitorAsksTagProtocol = true;
    SetRows(online.screenMonitorHiddenAddressKinds, online.screenMonitorHiddenAddressKindCount,
            kScreenMonitorHiddenAddressKinds);
    return seva;
}
} // namespace

const SeriesTable& SevaSeries()
{
    static const SeriesTable seva = SevaTable();
    return seva;
}
