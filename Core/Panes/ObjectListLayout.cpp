/*
 * Translates between column kinds, positions among the visible kinds and list columns, which lie
 * one higher because column 0 holds the row numbers. Searches by kind scan from the left and stop
 * at the first match.
 */
#include "Panes/ObjectListLayout.h"

namespace
{
// The header texts of the kinds OBJCOL_NAME to OBJCOL_SECURITY_2, in kind order.
constexpr unsigned kHeaderTexts[kObjectColumnKindCount] = {89, 90, 30, 5160, 5159, 40493, 5472, 5086, 60, 5426, 5427};
} // namespace

unsigned ColumnHeaderTextNumber(int32_t kind)
{
    return kind >= 0 && kind < kObjectColumnKindCount ? kHeaderTexts[kind] : 0;
}

int32_t ObjectListLayout::ColumnKind(int position) const
{
    if (position < 0 || position >= VisibleCount())
        return -1;
    return static_cast<int32_t>(m_visibleKinds[position]);
}

BOOL ObjectListLayout::HasColumnKind(int32_t kind) const
{
    return ListColumnOf(kind) != -1;
}

int ObjectListLayout::ListColumnOf(int32_t kind) const
{
    for (int position = 0; position < VisibleCount(); ++position)
        if (ColumnKind(position) == kind)
            return position + 1;
    return -1;
}

int ObjectListLayout::ColumnOrPastEnd(int32_t kind) const
{
    const int column = ListColumnOf(kind);
    // With 4 visible kinds, columns 0 to 4 exist and a missing kind gives 5.
    return column != -1 ? column : VisibleCount() + 1;
}

int ObjectListLayout::MessageNumberColumn() const
{
    return ColumnOrPastEnd(OBJCOL_MESSAGE_NUMBER);
}

int ObjectListLayout::TextColumn() const
{
    return ColumnOrPastEnd(OBJCOL_TEXT);
}

void ObjectListLayout::RemovePositions(const CDWordArray& positions)
{
    // Goes from the last entry down, which needs ascending positions: of {1, 3}, 3 is removed
    // first and 1 still names the same column.
    for (int index = static_cast<int>(positions.GetSize()) - 1; index >= 0; --index)
        if (static_cast<int>(positions[index]) < VisibleCount())
            m_visibleKinds.RemoveAt(static_cast<int>(positions[index]));
}
