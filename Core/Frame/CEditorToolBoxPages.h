// The pages of the editor's tool box: title, bitmap, and the label text and command of every tool,
// in tool order. The data-display page has a second form for the model that has a video display.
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

// The page as the model has it; null outside 0 to 6.
const ToolBoxPage* ToolBoxPageOf(int page, int model);
