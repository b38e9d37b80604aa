#include "UndoOperations.h"

#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"

namespace
{
struct OperationText
{
    uint32_t code;
    uint32_t text;
};

constexpr OperationText kMenuTexts[] = {
    {UNDO_OP_ADD_OBJECTS, 228},           {UNDO_OP_DELETE_OBJECTS, 229},   {UNDO_OP_GROUP, 230},
    {UNDO_OP_UNGROUP, 231},               {UNDO_OP_PROPERTIES, 232},       {UNDO_OP_ORDER, 233},
    {UNDO_OP_RESIZE, 234},                {UNDO_OP_MOVE, 235},             {UNDO_OP_ROTATE, 236},
    {UNDO_OP_FLIP, 237},                  {UNDO_OP_ALIGN, 238},            {UNDO_OP_SAME_SIZE, 239},
    {UNDO_OP_DISTRIBUTE, 240},            {UNDO_OP_EDIT_POINTS, 263},      {UNDO_OP_KEYPAD_PROPERTIES, 232},
    {UNDO_OP_COMPOSITE_PROPERTIES, 232},  {UNDO_OP_REPLACE_OBJECTS, 419},  {UNDO_OP_RENAME_GROUP, 232},
    {UNDO_OP_COMPOSITE_PROPERTIES_2, 232},
};
} // namespace

uint32_t UndoOperations::MenuTextOf(uint32_t code)
{
    for (const OperationText& entry : kMenuTexts)
        if (entry.code == code)
            return entry.text;
    return 0;
}

bool UndoOperations::MovesRecords(uint32_t code)
{
    return code == UNDO_OP_ADD_OBJECTS || code == UNDO_OP_GROUP || code == UNDO_OP_UNGROUP;
}
