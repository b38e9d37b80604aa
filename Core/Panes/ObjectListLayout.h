// The column set of the object list: the kinds a column can show, the header text of each kind, and
// the layout kept in the settings file (the visible kinds in column order, the widths of every column,
// the row-number column first). List column c (c >= 1) shows the visible kind at position c - 1.
#pragma once
#include <cstdint>

#include "CDWordArray.h"

enum ObjectColumnKind : int32_t
{
    OBJCOL_NAME = 0,
    OBJCOL_KIND = 1,
    OBJCOL_ADDRESS = 2,
    OBJCOL_TRIGGER_TYPE = 3,
    OBJCOL_TRIGGER = 4,
    OBJCOL_VISIBLE_TRIGGER_TYPE = 5,
    OBJCOL_VISIBLE_TRIGGER = 6,
    OBJCOL_MESSAGE_NUMBER = 7,
    OBJCOL_TEXT = 8,
    OBJCOL_SECURITY_1 = 9,
    OBJCOL_SECURITY_2 = 10,
};

constexpr int32_t kObjectColumnKindCount = 11;
// The header of the row-number column.
constexpr unsigned kRowNumberHeaderText = 48;
// The width of a column the layout holds no width for.
constexpr int kDefaultColumnWidth = 60;

// The UI text number of a kind's header; 0 for a kind outside the table (an empty header).
unsigned ColumnHeaderTextNumber(int32_t kind);

class ObjectListLayout
{
public:
    CDWordArray& VisibleKinds() { return m_visibleKinds; }
    const CDWordArray& VisibleKinds() const { return m_visibleKinds; }
    CDWordArray& Widths() { return m_widths; }
    const CDWordArray& Widths() const { return m_widths; }
    int VisibleCount() const { return static_cast<int>(m_visibleKinds.GetSize()); }

    // The kind at a position (0-based, the list column minus 1); -1 outside the visible kinds.
    int32_t ColumnKind(int position) const;
    // The kind of a list column; -1 for the row-number column or a column that is not there.
    int32_t KindOfListColumn(int column) const { return ColumnKind(column - 1); }
    BOOL HasColumnKind(int32_t kind) const;
    // The list column (1-based) of the first column of the kind; -1 when none shows it.
    int ListColumnOf(int32_t kind) const;
    // The message-number and text columns: when not shown, the visible count plus 1, a column that
    // does not exist and whose cells read as empty.
    int MessageNumberColumn() const;
    int TextColumn() const;
    int Security1Column() const { return ListColumnOf(OBJCOL_SECURITY_1); }
    int Security2Column() const { return ListColumnOf(OBJCOL_SECURITY_2); }
    // Drops the kinds at the given positions, keeping the order of the others, so that every later
    // column still shows the kind its position names.
    void RemovePositions(const CDWordArray& positions);

private:
    int ColumnOrPastEnd(int32_t kind) const;

    CDWordArray m_visibleKinds;
    CDWordArray m_widths;
};
