// A list of scripts with their use lists, which the list owns: what the serializer fills from and
// writes to the script file, and the script browser's record with its selection, mode and text.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/DataRecord.h"
#include "Records/Scripts/ScriptItemRecord.h"

class ScriptItemList : public DataRecord
{
public:
    // construction
    ScriptItemList() = default;
    ScriptItemList(const ScriptItemList& source) = default;
    ScriptItemList& operator=(const ScriptItemList& source) = default;
    ~ScriptItemList() override;

    // attributes
    int GetCount() const { return static_cast<int>(m_Scripts.GetSize()); }
    ScriptItemRecord& At(int index) const { return *static_cast<ScriptItemRecord*>(m_Scripts[index]); }

    // operations: the list takes the script
    void Add(std::unique_ptr<ScriptItemRecord> script) { m_Scripts.Add(std::move(script)); }
    // Before the first script with a larger number, so that the list stays in ascending order.
    void InsertByNumber(std::unique_ptr<ScriptItemRecord> script);

    OwnedPtrArray<ScriptItemRecord> m_Scripts;
    uint32_t m_SelectedNumber = 0;
    CDWordArray m_SelectedNumbers;
    uint32_t m_Mode = 0;
    CString m_Text;
};
