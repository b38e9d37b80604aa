#include "Records/ScreenObjects/ArcFigureRecord.h"

ArcFigureRecord::~ArcFigureRecord() = default;

ArcFigureRecord& ArcFigureRecord::CopyFrom(const ArcFigureRecord& source)
{
    return *this = source;
}
