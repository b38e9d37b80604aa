// The commands that tables of rows describe (each row with a `command` member): the row of one.
#pragma once
#include <windows.h>

#include <cstddef>

// Null when no row has the command.
template <class Row, size_t N> const Row* FindCommandRow(const Row (&rows)[N], UINT command)
{
    for (const Row& row : rows)
        if (row.command == command)
            return &row;
    return nullptr;
}
