/*
 * Copies an ellipse record by its defaulted memberwise assignment, base levels included.
 */
#include "Records/ScreenObjects/EllipseFigureRecord.h"

EllipseFigureRecord::~EllipseFigureRecord() = default;

EllipseFigureRecord& EllipseFigureRecord::CopyFrom(const EllipseFigureRecord& source)
{
    return *this = source;
}
