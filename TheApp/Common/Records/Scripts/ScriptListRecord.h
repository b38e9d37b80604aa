// A list of scripts with their use lists, which the list owns: what the serializer fills from and
// writes to the script file, and the script browser's record with its selection, mode and text.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/DataRecord.h"
#include "Records/Scripts/ScriptUseRecord.h"

class ScriptListRecord : public DataRecord
{
public:
    // construction
    ScriptListRecord() = default;
    ScriptListRecord(const ScriptListRecord& source) = default;
    ScriptListRecord& operator=(const ScriptListRecord& source) = default;
    ~ScriptListRecord() override;

    // attributes
    int GetCount() const { return static_cast<int>(m_Scripts.GetSize()); }
    ScriptUseRecord& At(int index) const { return *static_cast<ScriptUseRecord*>(m_Scripts[index]); }

    // operations: takes ownership
    void Add(ScriptUseRecord* script) { m_Scripts.Add(script); }
    // Before the first script with a larger number, so that the list stays in ascending order.
    void InsertByNumber(ScriptUseRecord* script);

    OwnedPtrArray<ScriptUseRecord> m_Scripts;
    uint32_t m_SelectedNumber = 0;
    CDWordArray m_SelectedNumbers;
    uint32_t m_Mode = 0;
    CString m_Text;
};
