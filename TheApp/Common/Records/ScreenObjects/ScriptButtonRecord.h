// The record of a script button: a button face and its button mode; the serializer makes it for a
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

    // attributes
    int32_t m_ButtonMode = 2; // 2 or 3, kept by the screen file in the button's flag byte; -1 keeps it
};

#pragma pack(pop)

static_assert(sizeof(ScriptButtonRecord) == sizeof(ButtonPartsRecord) + 4, "ScriptButtonRecord layout");
