// What a series changes in the core's screen views and structure diagram: the undo codes a property
// dialog records for the composites the screen-object library names, and the diagram's container
// kinds with their images.
#pragma once
#include <cstdint>

// The undo code recorded before the properties of a composite of the kind.
struct CompositeUndoRow
{
    int32_t compositeKind;
    uint32_t undoCode;
};

// A part that holds a list of target screens in the structure diagram, and its image in the trees.
struct DiagramContainerRow
{
    int32_t typeCode;
    int image;
};

struct CoreViewSeries
{
    // The small icons of a base-screen frame, a popup-screen frame and the frame of a new library
    // screen, from the current resources.
    UINT baseScreenIcon = 5039;
    UINT popupScreenIcon = 5040;
    UINT libraryScreenIcon = 5041;
    const CompositeUndoRow* compositeUndoCodes = nullptr;
    int32_t compositeUndoCodeCount = 0;
    const DiagramContainerRow* diagramContainers = nullptr;
    int32_t diagramContainerCount = 0;
};
