// A script as the script manager keeps it and the serializer reads and writes it: the script record
// and the list of the objects that use it. An entry's index is the screen kind (-1 for a
// project-level user), its first word the screen number (0 project level), its fourth word the object
// number (screens) or the object reference (project level), its text the object's name.
#pragma once

#include "Records/Monitor/DataBlockRecord.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Values/IndexedTextRecord.h"

using ScriptUseList = OwnedPtrArray<IndexedTextRecord>;

class ScriptItemRecord : public DataBlockRecord
{
public:
    // construction
    ScriptItemRecord() = default;
    explicit ScriptItemRecord(const DataBlockRecord& script) { DataBlockRecord::CopyFrom(script); }
    ScriptItemRecord(const ScriptItemRecord& source) : DataBlockRecord(source) { m_Uses = source.m_Uses; }
    ScriptItemRecord& operator=(const ScriptItemRecord& source) { return AssignWithUses(source); }
    ~ScriptItemRecord() override;

    // operations
    // The script's fields and its use list.
    virtual ScriptItemRecord& AssignWithUses(const ScriptItemRecord& source);
    void AddUse(int32_t screenKind, uint32_t screenNumber, uint32_t object, const CString& name);

    // attributes
    static int32_t ScreenKindOf(const IndexedTextRecord& use) { return use.m_Index; }
    static uint32_t ScreenNumberOf(const IndexedTextRecord& use) { return use.m_ScreenNumber; }
    static uint32_t ObjectOf(const IndexedTextRecord& use) { return use.m_ObjectNumber; }

    ScriptUseList m_Uses;
};
