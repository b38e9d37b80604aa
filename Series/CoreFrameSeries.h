// What a series changes in the core's main frame: the text the status bar's model pane is sized for,
// the largest position and size the layout boxes accept, the rows of the two ribbon panels that
// differ by series, the captions set again once the ribbon stands, and the tool box's pages.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "RibbonLayout.h"
#include "ToolBoxPage.h"

// A caption a command's element is given again after the ribbon is built.
struct RibbonCaption
{
    UINT command;
    UINT text;
};

// A page the tool box shows in another form for one model.
struct ToolBoxModelPage
{
    int32_t model;
    int32_t page;
    const ToolBoxPage* form;
};

struct CoreFrameSeries
{
    const char* modelPaneText = "";
    // The largest X and width, and the largest Y and height, in the landscape orientations; the
    // portrait orientations (1 and 3) exchange them.
    int32_t widthLimit = 0;
    int32_t heightLimit = 0;
    // The orientation codes (bits) that exchange them; none: the limits are fixed and the orientation
    // is not asked.
    uint32_t portraitOrientations = (1u << 1) | (1u << 3);
    // The model whose settings file holds the view settings (section "VIEW"); 0: the project's model.
    int32_t viewSettingsModel = 0;
    // The frame answers tool-tip texts and the standard help commands by the frame's standard handlers
    // (the command strings' tips, help through the hub).
    bool standardFrameHandlers = false;
    // The panel of the project settings category (title text 40266) and the transfer panel of the
    // communication category (title text 40220).
    const RibbonRow* projectRows = nullptr;
    size_t projectRowCount = 0;
    const RibbonRow* transferRows = nullptr;
    size_t transferRowCount = 0;
    const RibbonCaption* secondCaptions = nullptr;
    size_t secondCaptionCount = 0;
    // The commands of the shared panels this series' core does not carry out, each with the text its
    // greyed element's tip gives as the reason.
    const RibbonCaption* unavailableReasons = nullptr;
    size_t unavailableReasonCount = 0;
    // The commands of the shared panels the series' ribbon makes no element for.
    const UINT* absentRibbonCommands = nullptr;
    size_t absentRibbonCommandCount = 0;
    // The tool box's pages in page order, and the pages one model shows otherwise.
    const ToolBoxPage* const* toolBoxPages = nullptr;
    int32_t toolBoxPageCount = 0;
    const ToolBoxModelPage* modelPages = nullptr;
    int32_t modelPageCount = 0;
    // The pages from this index on are added when a screen frame is first activated (0: all at
    // creation); of them, the graphs page is the portrait form in orientation 1, and the images of the
    // others are the model-independent resources' (the series' resources made current again after).
    int32_t completedPagesFrom = 0;
    const ToolBoxPage* portraitGraphsPage = nullptr;
    int32_t seriesResourcesModel = 0;
};
