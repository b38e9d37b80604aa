// The drawing and part tools of the screen editing view: the tool commands arm the process-wide
// current tool and tell the main frame its tool state, the select command ends tool mode, and a tool
// command shows itself checked while its tool is armed.
#include "Screens/CSevaScreenView.h"

#include <iterator>

#include "CCmdUI.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ProjectManagerNumbers.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CChildFrame.h"
#include "Screens/CurrentTool.h"
#include "Screens/ScreenViewCommands.h"
#include "SeriesCommands.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kOneObject = kToolPlacesFigure;
constexpr int32_t kDesignGroup = kToolPlacesPart;
constexpr int32_t kFigures = 0;
constexpr int32_t kParts = 1;

// A tool command: what it arms, and whether its button follows the armed tool.
struct ToolCommand
{
    UINT command;
    int32_t code;
    int32_t section;
    int32_t placement;
    bool checked;
};

// The second ids of five part tools (the ribbon's copies) are always enabled and never checked.
constexpr ToolCommand kToolCommands[] = {
    {27001, TYPE_LINE, kFigures, kOneObject, true},
    {27002, TYPE_POLYLINE, kFigures, kOneObject, true},
    {27003, TYPE_POLYGON, kFigures, kOneObject, true},
    {27004, TYPE_RECTANGLE, kFigures, kOneObject, true},
    {27005, TYPE_ELLIPSE, kFigures, kOneObject, true},
    {27006, TYPE_ARC, kFigures, kOneObject, true},
    {27007, TYPE_PIE, kFigures, kOneObject, true},
    {27008, TYPE_TRIANGLE, kFigures, kOneObject, true},
    {27009, TYPE_DIAMOND, kFigures, kOneObject, true},
    {27010, TYPE_PENTAGON, kFigures, kOneObject, true},
    {27011, TYPE_HEXAGON, kFigures, kOneObject, true},
    {27012, TYPE_OCTAGON, kFigures, kOneObject, true},
    {27013, TYPE_PAINT_FILL, kFigures, kOneObject, true},
    {25616, TYPE_PICTURE, kFigures, kOneObject, true},
    {25617, TYPE_TEXT, kFigures, kOneObject, true},
    {25618, TYPE_BIT_BUTTON, kParts, kOneObject, true},
    {35046, TYPE_BIT_BUTTON, kParts, kOneObject, false},
    {25619, TYPE_WORD_BUTTON, kParts, kOneObject, true},
    {25620, TYPE_SCREEN_BUTTON, kParts, kOneObject, true},
    {32827, TYPE_KEY_BUTTON, kParts, kOneObject, true},
    {32828, TYPE_KEYPAD_DESIGN, kParts, kDesignGroup, true},
    {25623, TYPE_SELECTOR_SWITCH, kParts, kOneObject, true},
    {32777, TYPE_POTENTIO_METER, kParts, kOneObject, true},
    {32852, TYPE_NUM_INPUT, kParts, kOneObject, true},
    {35048, TYPE_NUM_INPUT, kParts, kOneObject, false},
    {32853, TYPE_CHR_INPUT, kParts, kOneObject, true},
    {25628, TYPE_LAMP, kParts, kOneObject, true},
    {35047, TYPE_LAMP, kParts, kOneObject, false},
    {25629, TYPE_PICTURE_DISPLAY, kParts, kOneObject, true},
    {25630, TYPE_MESSAGE_DISPLAY, kParts, kOneObject, true},
    {25631, TYPE_MESSAGE_SWITCH, kParts, kOneObject, true},
    {32825, TYPE_ALARM_LIST_DISPLAY, kParts, kDesignGroup, true},
    {32826, TYPE_ALARM_LOG, kParts, kDesignGroup, true},
    {32829, TYPE_VIDEO_DISPLAY, kParts, kDesignGroup, true},
    {25633, TYPE_NUM_DISPLAY, kParts, kOneObject, true},
    {25634, TYPE_BAR_GRAPH, kParts, kOneObject, true},
    {35049, TYPE_BAR_GRAPH, kParts, kOneObject, false},
    {25635, TYPE_TREND_CHART, kParts, kOneObject, true},
    {25636, TYPE_PIE_CHART, kParts, kOneObject, true},
    {25637, TYPE_METER, kParts, kOneObject, true},
    {25638, TYPE_CALENDAR, kParts, kOneObject, true},
    {25639, TYPE_BIT_COMMAND, kParts, kOneObject, true},
    {35050, TYPE_BIT_COMMAND, kParts, kOneObject, false},
    {25640, TYPE_WORD_COMMAND, kParts, kOneObject, true},
    {25641, TYPE_SCREEN_COMMAND, kParts, kOneObject, true},
    {25642, TYPE_PRINT_COMMAND, kParts, kOneObject, true},
    {32879, TYPE_SCRIPT_COMMAND, kParts, kOneObject, true},
    {25643, TYPE_TIMER, kParts, kOneObject, true},
    {32947, TYPE_MULTI_LAMP, kParts, kOneObject, true},
    {33022, TYPE_MULTI_BUTTON, kParts, kOneObject, true},
    {33023, TYPE_MULTI_FUNCTION_COMMAND, kParts, kOneObject, true},
    {25621, TYPE_PRINT_BUTTON, kParts, kOneObject, true},
};

// The bar graph's tool enables itself besides its check.
constexpr UINT kSelfEnablingTool = 25634;

// The part kind a portrait panel (orientation 1) does without, asked anew at each update; an empty
// project-manager slot is landscape.
bool HiddenByOrientation(int32_t code)
{
    const int32_t hidden = CoreSeries().panes.portraitHiddenKind;
    if (hidden == 0 || code != hidden)
        return false;
    int32_t orientation = 0;
    SendToProjectManager(WM_PM_GET_ORIENTATION, 0, reinterpret_cast<LPARAM>(&orientation));
    return orientation == 1;
}

// A button conversion past the series' last one has no handler in its view.
bool PastSeriesConversions(UINT command)
{
    return command > CoreSeries().views.lastButtonConversion && command >= CMD_CONVERT_TO_BIT_BUTTON &&
           command <= CMD_CONVERT_TO_PRINT_BUTTON;
}

// The video-display tool of a model whose panels have none reaches no handler, whatever sends it.
bool ModelLacksTool(const ToolCommand& tool)
{
    if (tool.code != TYPE_VIDEO_DISPLAY)
        return false;
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    return ModelLacksVideoDisplay(CoreSeries().views, model);
}

const ToolCommand* FindToolCommand(UINT command)
{
    for (const ToolCommand& tool : kToolCommands)
        if (tool.command == command)
            return &tool;
    return nullptr;
}
} // namespace

int CSevaScreenView::MainToolState() const
{
    auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
    return frame != nullptr ? frame->GetCurrentTool() : kToolStateNone;
}

// The frame's tool state reaches every open screen, this view included.
void CSevaScreenView::TellFrameMouseMode()
{
    SetMouseModeAndNotify(GetMouseMode());
}

// The tool commands have no map entries: one table answers both the command and its update. A tool
// the series has no part for reaches no handler.
BOOL CSevaScreenView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!RouteSeriesCommand(nID, nCode) || PastSeriesConversions(nID))
        return FALSE;
    const ToolCommand* tool = FindToolCommand(nID);
    if (tool == nullptr || (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI))
        return CScrollViewEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (ModelLacksTool(*tool))
        return FALSE;
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = nullptr;
        return TRUE;
    }
    if (nCode == CN_COMMAND)
        SelectTool(tool->code, tool->section, tool->placement);
    else if (auto* item = static_cast<CCmdUI*>(pExtra))
        UpdateToolCommand(tool->command, tool->code, tool->checked, *item);
    return TRUE;
}

void CSevaScreenView::UpdateToolCommand(UINT command, int32_t code, bool follows, CCmdUI& item)
{
    if (!follows)
    {
        item.Enable(TRUE);
        return;
    }
    if (HiddenByOrientation(code))
    {
        item.Enable(FALSE);
        item.SetCheck(0);
        return;
    }
    const int state = MainToolState();
    const bool armed = state == kToolStateOnce || state == kToolStateRepeated;
    item.SetCheck(armed && CurrentToolCode() == code ? 1 : 0);
    if (command == kSelfEnablingTool)
        item.Enable(TRUE);
}

void CSevaScreenView::SelectTool(int32_t code, int32_t section, int32_t placement)
{
    SetMouseMode(MainToolState() == kToolStateHeld ? kModeToolChosen : kModeToolArmed);
    TellFrameMouseMode();
    if (GetMouseMode() == kModeToolChosen)
        SetMouseMode(kModeToolArmed);
    SetCurrentToolCode(code);
    SetCurrentToolSection(section);
    SetCurrentToolPlacement(placement);
    if (CScreenDocBase* document = GetScreenDocument())
    {
        document->GetSelection().RemoveAll();
        document->UpdateAllViews(this, 1, nullptr);
    }
    Invalidate(FALSE);
}

// The current tool stays as it is: the next tool command or placement decides.
void CSevaScreenView::OnSelectPointer()
{
    if (GetMouseMode() == kModePointEdit)
        EndPointEdit();
    if (GetMouseMode() != kModeIdle)
    {
        SetMouseMode(kModeIdle);
        Invalidate(FALSE);
    }
    TellFrameMouseMode();
}

void CSevaScreenView::SetCreationCursor()
{
    if (CurrentToolCode() == TYPE_TEXT)
        SetToolCursor(kCursorTextTool);
    else if (CurrentToolCode() == TYPE_PICTURE)
        SetToolCursor(kCursorPictureTool);
    else
        SetToolCursor(kCursorOtherTool);
}
