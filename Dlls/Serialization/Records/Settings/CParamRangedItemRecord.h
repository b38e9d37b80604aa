// The parameter items of the types 1 to 4: the value, stored as its 4 bytes, and two further words
// that copies carry but that are neither stored nor converted.
#pragma once
#include "Records/Settings/CParamItemRecord.h"

class CParamRangedItemRecord : public CParamItemRecord
{
public:
    explicit CParamRangedItemRecord(int32_t type) : CParamItemRecord(type) {}

    int Serialize(CArchive& ar) override;
    int GetSize() override { return 4; }
    void ToEditorObject(TypedSetting& entry) override;
    void FromEditorObject(const TypedSetting& entry) override;
    CParamItemRecord& AssignFrom(const CParamItemRecord& other) override;

    int32_t ItemValue = 0;
    int32_t FurtherValues[2] = {};
};

class CParamItemType1Record : public CParamRangedItemRecord
{
public:
    CParamItemType1Record() : CParamRangedItemRecord(1) {}
};

// The type-2 copy also takes the type and the name.
class CParamItemType2Record : public CParamRangedItemRecord
{
public:
    CParamItemType2Record() : CParamRangedItemRecord(2) {}
    CParamItemRecord& AssignFrom(const CParamItemRecord& other) override
    {
        Assign(other);
        return CParamRangedItemRecord::AssignFrom(other);
    }
};

class CValueEntry3 : public CParamRangedItemRecord
{
public:
    CValueEntry3() : CParamRangedItemRecord(3) {}
};

class CValueEntry4 : public CParamRangedItemRecord
{
public:
    CValueEntry4() : CParamRangedItemRecord(4) {}
};
