// The base of the blocks that carry one part of a record's settings between memory and a binary
// side file. The stored bytes are the subclass's alone: neither base member goes into a file. The
// record whose values a block carries differs by owner (the project settings for the settings
// blocks, a template record for a template worker), so the slots take it untyped and each subclass
// knows its own.
#pragma once
#include <cstdint>

#include "CString.h"

class CArchive;
class CCrossRefRegistry;

class CStoredSettingRecord
{
public:
    // construction
    CStoredSettingRecord() = default;
    CStoredSettingRecord(const CStoredSettingRecord& other) { AssignBase(other); }
    CStoredSettingRecord& operator=(const CStoredSettingRecord&) = delete;
    virtual ~CStoredSettingRecord() = default;

    // overridables, in slot order; every subclass adds its own Assign after them
    virtual CStoredSettingRecord& AssignBase(const CStoredSettingRecord& other);
    // Stores or loads the block; a CFileException goes on to the caller, any other failure answers 0.
    virtual int Serialize(CArchive& ar, void* values) = 0;
    // 1 to go on, 0 after a failure.
    virtual int AddCrossReferences(const CString& projectFolder, CCrossRefRegistry& registry) = 0;
    // The bytes Serialize stores in the record's present state.
    virtual int GetSize() = 0;
    virtual int ApplyTo(void* values) = 0;
    // 0 when the record is refused.
    virtual int TakeFrom(void* values) = 0;

    // An on/off setting kept as one byte of a block: only the value 1 counts as on, both ways.
    static uint8_t ToStoredFlag(int32_t value) { return value == 1 ? 1 : 0; }
    static int32_t FromStoredFlag(uint8_t stored) { return stored == 1 ? 1 : 0; }

    // attributes
    int32_t m_kind = -1;
    // 1 between the load of an older layout and the end of the ApplyTo pass that adjusts its values.
    uint8_t m_converted = 0;
};
