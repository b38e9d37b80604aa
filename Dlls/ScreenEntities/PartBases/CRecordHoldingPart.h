// What every part with a record of its own answers alike from that record, whether it has a face
// on the panel or is a command: the flag and anchor, its name and comment, the input order it does
// not have, its type code, and the rectangle's handles, move and bounds. The part says which record
// it holds.
#pragma once
#include "PartBases/CPartsObject.h"

class CRecordHoldingPart : public CPartsObject
{
public:
    // overridables
    int SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area) override;
    int GetName(CString* out) override;
    int GetComment(CString* out) override;
    void SetInputOrder(int) override {}
    int GetInputOrder() override { return -1; }
    int GetTypeCode() override { return HeldRecord().m_TypeCode; }
    int HitTestHandle(POINT* point, int handleCount) override;
    int Move(FigureRecord* drag) override;
    int GetBoundingRect(RECT* out, int code) override;

protected:
    virtual PartsRecord& HeldRecord() = 0;
};
