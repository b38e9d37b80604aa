/*
 * Copies the figure level by plain assignment, leaving members of derived records alone.
 */
#include "Records/ScreenObjects/FigureRecord.h"

FigureRecord::~FigureRecord() = default;

FigureRecord& FigureRecord::CopyFrom(const FigureRecord& source)
{
    return *this = source;
}
