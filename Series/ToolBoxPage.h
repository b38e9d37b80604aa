// A page of the editor's tool box: title, bitmap, and the label text and command of every tool, in
// tool order; the n-th label belongs to the n-th image of the bitmap.
#pragma once
#include <windows.h>

#include <vector>

struct ToolBoxTool
{
    UINT label; // a user-interface text
    UINT command;
};

struct ToolBoxPage
{
    UINT title; // a user-interface text
    UINT bitmap;
    std::vector<ToolBoxTool> tools;
};

// The pages every series' tool box shows alike: the select tool, the figures, the lamps, the data
// displays and the graphs.
const ToolBoxPage& SelectToolBoxPage();
const ToolBoxPage& FiguresToolBoxPage();
const ToolBoxPage& LampsToolBoxPage();
const ToolBoxPage& DataDisplaysToolBoxPage();
const ToolBoxPage& GraphsToolBoxPage();
