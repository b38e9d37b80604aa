// The head of a format-2.60 command record over the later formats' record of its kind: the 12-byte
// lead block (12, category 2, the group count, three words kept) and the condition block, after which
// the command's body stands. A 2.60 record is only read: its store side writes nothing.
#pragma once
#include "CArchive.h"
#include "Format260/Records/ConditionBlock260.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartFamilyHeader.h"

namespace ser260
{
template <class Base> class CCommand260FileRecord : public Base
{
public:
    ConditionBlock260 m_Condition;

    // 2.60 stores no name: the checks and uses name a part by its comment, which the later steps take
    // from the record's name.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        this->m_ObjectName = this->m_ObjectComment;
        return Base::AddCrossReferences(unused, registry);
    }

protected:
    // The lead block and the condition, which becomes the record's display condition; format 2.30 reads
    // its label block there.
    virtual void ReadCommandHead(CArchive& ar)
    {
        PartFamilyHeader lead;
        ar.ReadExact(&lead, sizeof lead);
        this->m_PartHeader = lead;
        m_Condition.Read(ar);
        m_Condition.IntoPart(*this);
    }
    uint32_t CommandHeadSize() const { return sizeof(PartFamilyHeader) + m_Condition.Size(); }
    // The later record's conversion, then what 2.60 gives otherwise: the editor's own name stays (2.60
    // stores none), and a condition kind 2.60 does not know reaches the editor as -1.
    void CommandToEditor(ScreenObjectRecord& editorRecord, TriggerConditionSetting& trigger)
    {
        const CString name = CPartFileRecord::EditorName(editorRecord);
        Base::ToEditorObject(editorRecord);
        CPartFileRecord::EditorName(editorRecord) = name;
        m_Condition.KeepUnknownKind(trigger);
    }
};
} // namespace ser260
