// What a series build of the undo/redo manager is: its name and the number of entries each side of a
// stack keeps. Each series folder defines one constant table; the manager asks it, never the build.
#pragma once
#include <cstdint>

struct UndoRedoSeries
{
    const char* name; // "Seva"
    int32_t depth;    // entries per side; the oldest goes past it
};

const UndoRedoSeries& SevaUndoRedoSeries();
const UndoRedoSeries& BraxUndoRedoSeries();
const UndoRedoSeries& MivoUndoRedoSeries();
const UndoRedoSeries& CimoUndoRedoSeries();
const UndoRedoSeries& TavoUndoRedoSeries();
const UndoRedoSeries& LobiUndoRedoSeries();
const UndoRedoSeries& RaskUndoRedoSeries();
