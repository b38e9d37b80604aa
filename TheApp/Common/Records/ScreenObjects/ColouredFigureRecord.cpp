#include "Records/ScreenObjects/ColouredFigureRecord.h"

ColouredFigureRecord::~ColouredFigureRecord() = default;

ColouredFigureRecord& ColouredFigureRecord::CopyFrom(const ColouredFigureRecord& source)
{
    return *this = source;
}
