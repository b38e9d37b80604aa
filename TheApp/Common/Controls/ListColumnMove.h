// Moves a column of a report list to another position by its texts: the column's format, width,
// title and row texts are copied to a new column at the target and the old one is deleted (column 0,
// which cannot be deleted, takes column 1's place first). Only the list's texts move. Positions out
// of range change nothing.
#pragma once
#include "CListCtrl.h"

void MoveListColumn(CListCtrl& list, int sourceColumn, int targetPosition);
