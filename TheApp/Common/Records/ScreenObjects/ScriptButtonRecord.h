// The record of a script button: a button face and nothing of its own; the serializer makes it for a
// stored script button and a multi-function part for its script operations.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class ScriptButtonRecord : public ButtonPartsRecord
{
public:
    static constexpr int32_t kTypeCode = 538;

    // construction
    ScriptButtonRecord();
    ScriptButtonRecord(const ScriptButtonRecord& source) = default;
    ScriptButtonRecord& operator=(const ScriptButtonRecord& source) = default;
    ~ScriptButtonRecord() override;

    // operations
    virtual ScriptButtonRecord& CopyFrom(const ScriptButtonRecord& source);
};

#pragma pack(pop)

static_assert(sizeof(ScriptButtonRecord) == sizeof(ButtonPartsRecord), "ScriptButtonRecord adds no member");
