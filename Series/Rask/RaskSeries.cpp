/*
 * Builds the one table that says what the Rask series loads, shows and answers. The constant
 * arrays hold the rows; the load, free and hub lists name libraries by their position in
 * kLibraries, so the order of its rows is a key as well as a load order. RaskTable puts pointers
 * to these arrays, with their counts, into a SeriesTable and fills its workspace, frame, pane,
 * view and online parts. RaskSeries runs it on the first call and hands out the same constant
 * table from then on.
 */
#include "RaskSeries.h"

#include <iterator>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/StringResources/ToolBoxTexts.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "PrintManagerSeries.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// Load order of a project start; the libraries loaded again at every start (the others only while
// none is held). There is no sound manager.
const SeriesLibrary kLibraries[] = {
    {"Rask\\RaskProjectManager.dll", SLOT_PROJECT_MANAGER, true},
    {"Rask\\RaskFontManager.dll", SLOT_FONT_MANAGER, true},
    {"Rask\\RaskScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Rask\\RaskSerialization.dll", SLOT_CURRENT_SERIALIZER},
    {"Rask\\RaskMessageManager.dll", SLOT_MESSAGE_MANAGER, true},
    {"Rask\\RaskRepresentationManager.dll", SLOT_REPRESENTATION, true},
    {"Rask\\RaskGridFrameManager.dll", SLOT_GRID_FRAME, true},
    {"PLUGINS\\Trevanth.dll", SLOT_TRIGGER_CONDITIONS},
    {"Rask\\RaskPictureManager.dll", SLOT_PICTURE_MANAGER, true},
    {"Rask\\RaskDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Rask\\RaskUndoRedoManager.dll", SLOT_UNDO_REDO, true},
    {"Rask\\RaskScriptManager.dll", SLOT_SCRIPT_MANAGER, true},
    {"Rask\\RaskProtocolManager.dll", SLOT_PROTOCOL_MANAGER},
    {"PLUGINS\\Pellam.dll", -1, true},
    {"PLUGINS\\Custel.dll", SLOT_USER_MANAGER, true},
};
// Also sizes kFreeOrder, which must name each position from 0 to 14 once. With a sixteenth library
// row that list would still compile, but its missing entry would become 0 and name the project
// manager twice; with one row fewer it no longer compiles.
constexpr int32_t kLibraryCount = static_cast<int32_t>(std::size(kLibraries));

// Free order: the font manager first, the project manager after it, then the load order.
const int32_t kFreeOrder[kLibraryCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Font manager, serializer, message manager, screen objects, picture manager, device manager,
// trigger conditions, script manager, project manager; six are required, and the screen objects stay.
const int32_t kTemporaryLoad[] = {1, 3, 4, 2, 8, 9, 7, 11, 0};
// Positions in kLibraries, not slot numbers: serializer, picture manager, device manager, trigger
// conditions, project manager, font manager. The message manager (4), the screen objects (2) and
// the script manager (11) are loaded but not required. A row inserted into kLibraries shifts the
// meaning of each of these lists.
const int32_t kTemporaryRequired[] = {3, 8, 9, 7, 0, 1};
// Eight of the nine loaded positions; 2, the screen objects, is left out because they stay. The
// font manager is loaded first and freed last here, whereas kFreeOrder starts with it.
const int32_t kTemporaryFree[] = {4, 7, 9, 3, 8, 11, 0, 1};

// Device manager, protocol manager, trigger conditions, serializer.
const int32_t kTakenFromHub[] = {9, 12, 7, 3};

// The select-all and the tag browser's commands under the Rask numbers; no print and video tools,
// no media and movie commands, and the Seva numbers of the two reach nothing.
const MessageRow kRenumberedCommands[] = {{33036, 33039}, {33040, 33058}};
// 33039 and 33058 are also the second numbers of the pairs above: 33036 stands for 33039, but
// 33039 itself reaches nothing. When a pair changes, its second number has to change here too.
const uint32_t kAbsentCommands[] = {25621, 25642, 32829, 33039, 33058, 59418, 59425};

// --- the workspace ---

const SettingsBytePair kRefusedImportPairs[] = {{27, 0}};
// The same four codes the Rask serializer keeps from format 4.50 on. In an older format it keeps
// just 36 and 40: for a stored 38 at version 420 its 342 row applies, and ModelOfHeader gives -1.
const int32_t kImportModels[] = {36, 38, 40, 42};
const int32_t kHiddenDeviceAddressKinds[] = {3};

// --- the main frame ---

const RibbonRow kProjectRows[] = {
    RibbonButton(25307, 5312, 8, 8),   RibbonSeparator(),
    RibbonButton(25308, 40268, 0, 0),  RibbonButton(25309, 40269, 1, 1),
    RibbonButton(33060, 40270, 4, 4),  RibbonButton(35036, 40271, 2, 2),
    RibbonSeparator(),                 RibbonButton(33063, 40272, 5, 5),
    RibbonSeparator(),                 RibbonButton(32869, 40273, 6, 6),
    RibbonSeparator(),                 RibbonButton(32909, 40274, 9, 9),
    RibbonButton(32882, 40275, 3, 3),
};
// Order decides the nesting, since a sub-item goes to the last button before it: 59409, 32961 and
// 32788 belong to 25801, while 25803 and 32784 belong to 25802. Moving a row across a button moves
// it to another menu.
const RibbonRow kTransferRows[] = {
    RibbonButton(25801, 40210, 7, 2), RibbonSubItem(59409, 40211), RibbonSubItem(32961, 40212),
    RibbonSubItem(32788, 40213),      RibbonButton(25802, 86, 22, 6), RibbonSubItem(25803, 40341),
    RibbonSubItem(32784, 40214, 20),
};

// clang-format off
// The switches without the print button, on the Rask bitmap.
const ToolBoxPage& SwitchesPage()
{
    // Built on the first call and kept, so the returned reference stays valid. kToolBoxPages
    // stores the address of this function, which builds no page by itself. 25621, missing between
    // 25620 and 25623, is among kAbsentCommands.
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_SWITCHES, 5037, {
        {TXT_UI_TOOLBOX_BIT_BUTTON, 25618}, {TXT_UI_TOOLBOX_WORD_BUTTON, 25619},
        {TXT_UI_TOOLBOX_SCREEN_BUTTON, 25620}, {TXT_UI_TOOLBOX_KEY_BUTTON, 32827},
        {TXT_UI_TOOLBOX_MULTI_BUTTON, 33022}, {TXT_UI_TOOLBOX_TOGGLE_BUTTON, 32828},
        {TXT_UI_TOOLBOX_SELECTOR_SWITCH, 25623}, {TXT_UI_TOOLBOX_POTENTIOMETER, 32777}}};
    return page;
}

// The commands without the print command, on the Rask bitmap.
const ToolBoxPage& CommandsPage()
{
    // Likewise 25642, skipped between 25641 and 25643, is among kAbsentCommands.
    static const ToolBoxPage page = {TXT_UI_TOOLBOX_COMMANDS, 5038, {
        {TXT_UI_TOOLBOX_BIT_COMMAND, 25639}, {TXT_UI_TOOLBOX_WORD_COMMAND, 25640},
        {TXT_UI_TOOLBOX_SCREEN_COMMAND, 25641}, {TXT_UI_TOOLBOX_SCRIPT_COMMAND, 32879},
        {TXT_UI_TOOLBOX_MULTI_COMMAND, 33023}, {TXT_UI_TOOLBOX_TIMER, 25643}}};
    return page;
}
// clang-format on

const ToolBoxPage* const kToolBoxPages[] = {
    &SelectToolBoxPage(),       &FiguresToolBoxPage(), &SwitchesPage(), &LampsToolBoxPage(),
    &DataDisplaysToolBoxPage(), &GraphsToolBoxPage(),  &CommandsPage(),
};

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
    {NodeSlot26Settings, TXT_UI_TREE_SECURITY_SETTINGS, 2, 2, kIconSettings, 0},
    {NodeSlot26Option, TXT_UI_TREE_SECURITY_OPTION, 2, 2, kIconSettings, 0},
    {NodeMessageFormat, TXT_UI_TREE_MESSAGE_FORMAT, 6, 6, kIconSettings, 0},
    {NodePictures, TXT_UI_TREE_PICTURES, 11, 11, 11, 0},
    {NodeMessageEditor, TXT_UI_TREE_MESSAGE_EDITOR, 12, 12, 12, 0},
    {NodeScripts, TXT_UI_TREE_SCRIPTS, 13, 13, 13, 0},
    {NodeTagBrowser, TXT_UI_TREE_TAG_BROWSER, 14, 14, 14, 0},
};

// The kind list without the print button; its last entry's item data is the last kind's plus 1000.
const PartKindRow kPartKinds[] = {
    {501, TXT_UI_KIND_TEXT_BIT_BUTTON},        {502, TXT_UI_KIND_TEXT_WORD_BUTTON},
    {503, TXT_UI_KIND_TEXT_SCREEN_BUTTON},     {504, TXT_UI_KIND_TEXT_KEY_BUTTON},
    {535, TXT_UI_KIND_TEXT_MULTI_BUTTON},      {525, TXT_UI_PALETTE_KEYPAD_DESIGN},
    {505, TXT_UI_KIND_TEXT_SELECTOR_SWITCH},   {506, TXT_UI_KIND_TEXT_POTENTIOMETER},
    {507, TXT_UI_KIND_TEXT_NUM_INPUT},         {508, TXT_UI_KIND_TEXT_CHR_INPUT},
    {509, TXT_UI_KIND_TEXT_LAMP},              {534, TXT_UI_KIND_TEXT_MULTI_LAMP},
    {511, TXT_UI_KIND_TEXT_MESSAGE_DISPLAY},   {512, TXT_UI_KIND_TEXT_MESSAGE_SWITCH},
    {513, TXT_UI_KIND_TEXT_ALARM_LIST_DISPLAY}, {514, TXT_UI_KIND_TEXT_ALARM_LOG},
    {515, TXT_UI_KIND_TEXT_NUM_DISPLAY},       {516, TXT_UI_KIND_TEXT_BAR_GRAPH},
    {517, TXT_UI_KIND_TEXT_TREND_CHART},       {518, TXT_UI_KIND_TEXT_PIE_CHART},
    {519, TXT_UI_KIND_TEXT_METER},             {520, TXT_UI_KIND_TEXT_CALENDAR},
    {1520, TXT_UI_PALETTE_PICTURE_LIBRARIES},
};
// The compare tree's state images.
constexpr UINT kCompareStateBitmap = 5042;

// --- the screen views and the structure diagram ---

const CompositeUndoRow kCompositeUndoCodes[] = {{504, UNDO_OP_KEYPAD_PROPERTIES},
                                                {514, UNDO_OP_COMPOSITE_PROPERTIES},
                                                {513, UNDO_OP_COMPOSITE_PROPERTIES}};
// Both codes also have a row in kCompositeUndoCodes; 504 has one only there.
const DiagramContainerRow kDiagramContainers[] = {{513, 2}, {514, 3}};

// --- the online window ---

const char* const kPanelOnlyProtocols[] = {"ROC Protocol"};

SeriesTable RaskTable()
{
    // The values are matched to the members by position, so a member added in the middle of
    // SeriesTable shifts those after it. Each list is followed by its own count, here 9, 6, 8 and
    // 4 for the last four, taken from the arrays so that it follows their edits. The closing null
    // and 0 give an empty list. Members not named here keep their default initializers or become
    // zero.
    SeriesTable rask = {"Rask", "Rask\\", kLibraries, kLibraryCount, kFreeOrder,
                        kTemporaryLoad, static_cast<int32_t>(std::size(kTemporaryLoad)),
                        kTemporaryRequired, static_cast<int32_t>(std::size(kTemporaryRequired)),
                        kTemporaryFree, static_cast<int32_t>(std::size(kTemporaryFree)),
                        kTakenFromHub, static_cast<int32_t>(std::size(kTakenFromHub)), 89, 115, 2000,
                        nullptr, 0};
    rask.commands = {kRenumberedCommands, static_cast<int32_t>(std::size(kRenumberedCommands)), kAbsentCommands,
                     static_cast<int32_t>(std::size(kAbsentCommands))};

    // This and the other four-part aliases below must stay references: a copy would take the
    // settings and leave the returned table without them.
    CoreWorkspaceSeries& workspace = rask.workspace;
    workspace.fontSettingsFollowUp = WM_FONT_LOAD_EDITOR_FONTS;
    workspace.alwaysMakesLibraryFolders = true;
    workspace.copyOpenWritesTagInfo = true;
    workspace.savesReadOnlyProjectAs = true;
    workspace.recipeFilesOnly = true;
    workspace.fileRefusedText = TXT3_FILE_NOT_TRANSFERRED;
    SetRows(workspace.refusedImportPairs, workspace.refusedImportPairCount, kRefusedImportPairs);
    SetRows(workspace.importModels, workspace.importModelCount, kImportModels);
    SetRows(workspace.hiddenDeviceAddressKinds, workspace.hiddenDeviceAddressKindCount,
            kHiddenDeviceAddressKinds);
    workspace.addressHelpReloadsSettings = true;
    // Only the address is taken, so this does not depend on the serializer table being initialized
    // before this one.
    workspace.serializer = &kRaskSerializerSeries;
    workspace.printManager = &RaskPrintManagerSeries();

    CoreFrameSeries& frame = rask.frame;
    frame.modelPaneText = "Rask-KT77PM*";
    frame.widthLimit = 319;
    frame.heightLimit = 239;
    SetRows(frame.projectRows, frame.projectRowCount, kProjectRows);
    SetRows(frame.transferRows, frame.transferRowCount, kTransferRows);
    SetRows(frame.toolBoxPages, frame.toolBoxPageCount, kToolBoxPages);

    CorePaneSeries& panes = rask.panes;
    SetRows(panes.treeNodes, panes.treeNodeCount, kTreeNodes);
    SetRows(panes.partKinds, panes.partKindCount, kPartKinds);
    panes.compareStateBitmap = kCompareStateBitmap;
    panes.treeDoubleClickOnHitNode = true;

    CoreViewSeries& views = rask.views;
    SetRows(views.compositeUndoCodes, views.compositeUndoCodeCount, kCompositeUndoCodes);
    SetRows(views.diagramContainers, views.diagramContainerCount, kDiagramContainers);

    SetRows(rask.online.panelOnlyProtocols, rask.online.panelOnlyProtocolCount, kPanelOnlyProtocols);
    // Returning by value is sound because the row pointers lead to arrays at namespace scope,
    // which outlive this function. A row array made local to it would leave them dangling.
    return rask;
}
} // namespace

const SeriesTable& RaskSeries()
{
    // A local static is initialized once, even when several threads make the first call together,
    // and callers can keep the reference until the program ends.
    static const SeriesTable rask = RaskTable();
    return rask;
}
