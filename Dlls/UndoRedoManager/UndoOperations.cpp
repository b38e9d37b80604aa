/*
 * Answers two questions about an operation code: which text names it in the menu, and whether its
 * entry passes its records on when undone or redone.
 */
#include "UndoOperations.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"

namespace
{
struct OperationText
{
    uint32_t code;
    uint32_t text;
};

// Several codes share the properties text, so a text number does not lead back to one code.
constexpr OperationText kMenuTexts[] = {
    {UNDO_OP_ADD_OBJECTS, TXT_MSG_UNDO_ADD},
    {UNDO_OP_DELETE_OBJECTS, TXT_MSG_UNDO_DELETE},
    {UNDO_OP_GROUP, TXT_MSG_UNDO_GROUP},
    {UNDO_OP_UNGROUP, TXT_MSG_UNDO_UNGROUP},
    {UNDO_OP_PROPERTIES, TXT_MSG_UNDO_PROPERTIES},
    {UNDO_OP_ORDER, TXT_MSG_UNDO_ORDER},
    {UNDO_OP_RESIZE, TXT_MSG_UNDO_RESIZE},
    {UNDO_OP_MOVE, TXT_MSG_UNDO_MOVE},
    {UNDO_OP_ROTATE, TXT_MSG_UNDO_ROTATE},
    {UNDO_OP_FLIP, TXT_MSG_UNDO_FLIP},
    {UNDO_OP_ALIGN, TXT_MSG_UNDO_ALIGN},
    {UNDO_OP_SAME_SIZE, TXT_MSG_UNDO_SAME_SIZE},
    {UNDO_OP_DISTRIBUTE, TXT_MSG_UNDO_DISTRIBUTE},
    {UNDO_OP_EDIT_POINTS, TXT_MSG_UNDO_EDIT_POINTS},
    {UNDO_OP_KEYPAD_PROPERTIES, TXT_MSG_UNDO_PROPERTIES},
    {UNDO_OP_COMPOSITE_PROPERTIES, TXT_MSG_UNDO_PROPERTIES},
    {UNDO_OP_REPLACE_OBJECTS, TXT_MSG_UNDO_REPLACE},
    {UNDO_OP_RENAME_GROUP, TXT_MSG_UNDO_PROPERTIES},
    {UNDO_OP_COMPOSITE_PROPERTIES_2, TXT_MSG_UNDO_PROPERTIES},
};
} // namespace

uint32_t UndoOperations::MenuTextOf(uint32_t code)
{
    // An unknown code names text 0, which is asked for all the same.
    for (const OperationText& entry : kMenuTexts)
        if (entry.code == code)
            return entry.text;
    return 0;
}

bool UndoOperations::MovesRecords(uint32_t code)
{
    // Must name the same codes as the pointer-sharing cases in CUndoStack::BuildOpposite. A code
    // shared there but absent here would have its records deleted while the other side still holds
    // them.
    return code == UNDO_OP_ADD_OBJECTS || code == UNDO_OP_GROUP || code == UNDO_OP_UNGROUP;
}
