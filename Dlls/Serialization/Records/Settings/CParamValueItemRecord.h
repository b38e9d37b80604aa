// The parameter items of one 32-bit value (types 0 and 5), stored as its 4 bytes.
#pragma once
#include "Records/Settings/CParamItemRecord.h"

class CParamValueItemRecord : public CParamItemRecord
{
public:
    explicit CParamValueItemRecord(int32_t type) : CParamItemRecord(type) {}

    int Serialize(CArchive& ar) override;
    int GetSize() override { return 4; }
    void ToEditorObject(TypedSetting& entry) override;
    void FromEditorObject(const TypedSetting& entry) override;
    CParamItemRecord& AssignFrom(const CParamItemRecord& other) override;

    int32_t ItemValue = 0;
};

class CParamItemType0Record : public CParamValueItemRecord
{
public:
    CParamItemType0Record() : CParamValueItemRecord(0) {}
};

// The item of type 5: its constructor leaves the base's type code unset (-1), as a parameter record
// made without an entry has it.
class CValueParameterFileRecord : public CParamValueItemRecord
{
public:
    CValueParameterFileRecord() : CParamValueItemRecord(-1) {}
};
