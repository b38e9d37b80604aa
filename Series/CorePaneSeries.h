// What a series changes in the core's docked panes: the project tree's fixed nodes, the parts
// palette's kind list with the item data of its last entry, the palette's meter variant, and whether
// the compare pane is made, with its tree's state images.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ProjectTreeNodeKind.h"

// A fixed child of the project node: its kind, label text, images and state icon; model 0 for every
// model, else the one model that shows it.
struct TreeNodeRow
{
    ProjectTreeNodeKind kind;
    UINT label;
    int image;
    int selectedImage;
    int stateIcon;
    int32_t model;
};

// An entry of the palette's kind list: its item data (a type code) and its label text.
struct PartKindRow
{
    int32_t itemData;
    UINT label;
};

struct CorePaneSeries
{
    const TreeNodeRow* treeNodes = nullptr;
    int32_t treeNodeCount = 0;
    // The kinds in list order; the last entry browses the user-part and picture libraries.
    const PartKindRow* partKinds = nullptr;
    int32_t partKindCount = 0;
    // The last entry's item data where it differs from the list's (0: the list's), and a kind the
    // list leaves out for a project of orientation 1 (0: none).
    int32_t lastPartEntry = 0;
    int32_t portraitHiddenKind = 0;
    // The screen list's thumbnails: the orientation codes below this count decide their sides (the
    // codes of the bits exchange them, every code from the count on keeps the sides they had; 0: the
    // orientation is not asked), and whether a zoom of the table gives a short side of a third.
    int32_t thumbnailOrientationCount = 4;
    uint32_t thumbnailPortraitOrientations = (1u << 1) | (1u << 3);
    bool thumbnailShortSideThird = false;
    // A dragged meter design takes its scale variant from the library's text (270, 180 or 90 degrees);
    // without, the drag record keeps -1.
    bool meterVariantFromLibraryText = false;
    // Whether the frame makes the compare pane (an older core has none: refresh mode 6 then asks
    // nothing and answers 0), and the bitmap of its tree's state images.
    bool comparePane = true;
    UINT compareStateBitmap = 0;
    // The screen list prepares, measures and draws its pop-up menus in the frame's flat style.
    bool screenListOwnerDrawnMenus = false;
    // A double click in the project tree acts on the node under the mouse and only on one; without,
    // it acts on the caret node wherever it falls.
    bool treeDoubleClickOnHitNode = false;
};
