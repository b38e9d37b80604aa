#include "OlderCoreSeries.h"

#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/OlderResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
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
// The comparison's entries stay on the shared panel, greyed: their tips say why.
const RibbonCaption kUnavailableReasons[] = {{25603, TXT_UI_COMPARE_NOT_IN_SERIES},
                                             {25604, TXT_UI_COMPARE_NOT_IN_SERIES},
                                             {25605, TXT_UI_COMPARE_NOT_IN_SERIES}};

// --- the workspace ---

// The active screen's objects, its copy into the project and its size are not asked of an older core.
const uint32_t kUnansweredRequests[] = {WM_CORE_ACTIVE_OBJECTS_REQUEST, WM_CORE_ACTIVE_SCREEN_TO_PROJECT,
                                        WM_CORE_GET_ACTIVE_SCREEN_SIZE};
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

// The Seva pages but the data displays, which show the video-display tool fourth and no calendar on
// every model: the Seva video model's page without its last tool.
const ToolBoxPage& OlderDataDisplaysPage()
{
    static const ToolBoxPage page = []
    {
        const CoreFrameSeries& seva = SevaSeries().frame;
        ToolBoxPage videoPage = *seva.modelPages[0].form;
        videoPage.bitmap = seva.toolBoxPages[4]->bitmap;
        videoPage.tools.pop_back();
        return videoPage;
    }();
    return page;
}

const ToolBoxPage* const* OlderToolBoxPages()
{
    static const ToolBoxPage* pages[7] = {};
    const CoreFrameSeries& seva = SevaSeries().frame;
    for (int32_t page = 0; page < 7; ++page)
        pages[page] = page == 4 ? &OlderDataDisplaysPage() : seva.toolBoxPages[page];
    return pages;
}

// --- the panes ---

// The Seva tree without the operation-log, potentiometer, slot-30 and movie nodes.
const std::vector<TreeNodeRow>& OlderTreeNodes()
{
    static const std::vector<TreeNodeRow> nodes = []
    {
        const CorePaneSeries& seva = SevaSeries().panes;
        std::vector<TreeNodeRow> rows;
        for (int32_t index = 0; index < seva.treeNodeCount; ++index)
        {
            const ProjectTreeNodeKind kind = seva.treeNodes[index].kind;
            if (kind != NodeOperationLogSettings && kind != NodePotentiometer && kind != NodeSlot30Item &&
                kind != NodeMovieSettings)
                rows.push_back(seva.treeNodes[index]);
        }
        return rows;
    }();
    return nodes;
}

// The Seva kinds in their order; the last entry's item data is 1520.
constexpr int32_t kLastPartEntry = 1520;

// --- the screen views and the structure diagram ---

// The frame icons and the project tree editor nodes' menu (the help topic of kind 113) of the four cores
// that share them (Tavo has its own).
constexpr UINT kBaseScreenIcon = IDI_OLDER_BASE_SCREEN_FRAME;
constexpr UINT kPopupScreenIcon = IDI_OLDER_POPUP_SCREEN_FRAME;
constexpr UINT kLibraryScreenIcon = IDI_OLDER_LIBRARY_SCREEN_FRAME;
const HelpTopicRow kHelpTopics[] = {{113, IDR_OLDER_TREE_EDITOR_MENU}};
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
    workspace.versionAskedAsNumber = true;
    workspace.closeEmptiesCompareFolder = false;
    workspace.fileRefusedText = TXT3_PANEL_REFUSES_FILE;
    SetRows(workspace.refusedTransferModels, workspace.refusedTransferModelCount, kRefusedTransferModels);
    SetRows(workspace.helpTopics, workspace.helpTopicCount, kHelpTopics);
    SetRows(workspace.unansweredRequests, workspace.unansweredRequestCount, kUnansweredRequests);

    CoreFrameSeries& frame = table.frame;
    frame = {};
    frame.portraitOrientations = 0;
    frame.projectRows = projectCaption == 5312 ? ProjectRows<5312>(frame.projectRowCount)
                                               : ProjectRows<40267>(frame.projectRowCount);
    // The Rask transfer panel: texts 40211 to 40213, no second captions.
    frame.transferRows = rask.frame.transferRows;
    frame.transferRowCount = rask.frame.transferRowCount;
    SetRows(frame.absentRibbonCommands, frame.absentRibbonCommandCount, kAbsentRibbonCommands);
    SetRows(frame.unavailableReasons, frame.unavailableReasonCount, kUnavailableReasons);
    frame.toolBoxPages = OlderToolBoxPages();
    frame.toolBoxPageCount = 7;

    CorePaneSeries& panes = table.panes;
    panes = {};
    panes.comparePane = false;
    // The thumbnails keep the landscape sides; the orientation is not asked.
    panes.thumbnailOrientationCount = 0;
    panes.thumbnailPortraitOrientations = 0;
    const std::vector<TreeNodeRow>& nodes = OlderTreeNodes();
    panes.treeNodes = nodes.data();
    panes.treeNodeCount = static_cast<int32_t>(nodes.size());
    panes.partKinds = SevaSeries().panes.partKinds;
    panes.partKindCount = SevaSeries().panes.partKindCount;
    panes.lastPartEntry = kLastPartEntry;

    CoreViewSeries& views = table.views;
    views = {};
    views.baseScreenIcon = kBaseScreenIcon;
    views.popupScreenIcon = kPopupScreenIcon;
    views.libraryScreenIcon = kLibraryScreenIcon;
    // The Rask composites and diagram containers: no video display.
    views.compositeUndoCodes = rask.views.compositeUndoCodes;
    views.compositeUndoCodeCount = rask.views.compositeUndoCodeCount;
    views.diagramContainers = rask.views.diagramContainers;
    views.diagramContainerCount = rask.views.diagramContainerCount;
    views.diagramImagesModelIndependent = true;
    // The data-display page keeps its video-display tool, but these series have no video display.
    views.placesVideoDisplay = false;

    // The online window as the Seva core's, but that no protocol is reached only through the panel and
    // the monitors take every address as parsed.
    table.online = SevaSeries().online;
    table.online.panelOnlyProtocols = nullptr;
    table.online.panelOnlyProtocolCount = 0;
    table.online.networkAddressDialog = DLG_WEB_SERVER_UNIT;
    table.online.monitorsAskAddressKind = false;
    return table;
}

SeriesTable OlderCoreTable(const OlderCoreRow& row)
{
    SeriesTable table = OlderCoreTable(row.name, row.projectCaption);
    table.workspace.serializer = row.serializer;
    table.workspace.printManager = &row.printManager();
    table.workspace.projectManager = &row.projectManager();
    table.frame.modelPaneText = row.modelPaneText;
    table.frame.widthLimit = row.widthLimit;
    table.frame.heightLimit = row.heightLimit;
    table.frame.viewSettingsModel = row.viewSettingsModel;
    return table;
}
