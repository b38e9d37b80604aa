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
    const CompositeUndoRow* compositeUndoCodes = nullptr;
    int32_t compositeUndoCodeCount = 0;
    const DiagramContainerRow* diagramContainers = nullptr;
    int32_t diagramContainerCount = 0;
};
