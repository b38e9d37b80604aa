/*
 * Each method turns away a null required pointer with 0 before touching the record, then works on
 * whatever HeldRecord() of the derived class returns.
 */
#include "PartBases/CRecordHoldingPart.h"

int CRecordHoldingPart::SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area)
{
    if (operation == nullptr || bitNumber == nullptr)
        return 0;
    // Only area is passed on unchecked, so a null one reaches the helper.
    return SetRecordFlagAndAnchor(HeldRecord(), *operation, *bitNumber, area);
}

int CRecordHoldingPart::GetName(CString* out)
{
    if (out == nullptr)
        return 0;
    *out = PartFields::Name(HeldRecord());
    // An empty name still answers 1.
    return 1;
}

int CRecordHoldingPart::GetComment(CString* out)
{
    if (out == nullptr)
        return 0;
    *out = PartFields::InfoText(HeldRecord());
    return 1;
}

int CRecordHoldingPart::HitTestHandle(POINT* point, int handleCount)
{
    return point != nullptr ? HitTestHandles(*point, HeldRecord(), handleCount) : 0;
}

int CRecordHoldingPart::Move(FigureRecord* drag)
{
    return drag != nullptr ? MoveRecordRect(HeldRecord(), *drag) : 0;
}

// The second argument is ignored, so every code yields the same rectangle.
int CRecordHoldingPart::GetBoundingRect(RECT* out, int)
{
    return out != nullptr ? GetNormalizedRect(HeldRecord(), out) : 0;
}
