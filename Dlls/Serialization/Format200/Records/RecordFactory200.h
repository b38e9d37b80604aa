// The record classes of the format-2.00 screen documents, by type code: the figures (codes 0 to 15) and
// the parts (501 to 524). Each group of kinds adds its rows in its own file; a kind without a row makes
// no record, so a screen holding it is refused.
#pragma once
#include "Format410/Records/CRecordFactory.h"

namespace ser200
{
const ser410::CRecordFactory& Format200Records();

// The figure records and the figure group (Records/FigureRows200.cpp).
void SetFigureRows200(ser410::CRecordFactory& factory);
// The part records (Records/PartRows200.cpp).
void SetPartRows200(ser410::CRecordFactory& factory);
} // namespace ser200
