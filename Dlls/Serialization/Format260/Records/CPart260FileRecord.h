// A format-2.60 screen-object record read over the later formats' record of its kind: a 24-byte head (the
// 12-byte lead block, then 12 bytes kept as they came, never converted) before the object's own body.
// Format 2.60 files are only read: the store side writes nothing.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartFamilyHeader.h"
#include "Records/PartBases/PartRecordBlocks.h"

namespace ser260
{
template <class Base> class CPart260FileRecord : public Base
{
public:
    static constexpr uint32_t kPartHeadSize = 24;
    std::array<uint8_t, 12> m_KeptHead = {};

    // 2.60 stores no name: the checks and uses name a part by its comment, which the later steps take
    // from the record's name.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        this->m_ObjectName = this->m_ObjectComment;
        return Base::AddCrossReferences(unused, registry);
    }

protected:
    void ReadPartHead(CArchive& ar)
    {
        PartFamilyHeader lead;
        ar.ReadExact(&lead, sizeof lead);
        ar.ReadExact(m_KeptHead.data(), m_KeptHead.size());
        this->m_PartHeader = lead;
        this->m_ObjectName.Empty();
        this->m_ObjectComment.Empty();
    }
    // The part header, the object's first block (its head) and the comment after it.
    template <class Head> void ReadHeadAndComment(CArchive& ar, Head& head)
    {
        ReadPartHead(ar);
        ar.ReadExact(&head, sizeof head);
        this->ReadPaddedString(ar, this->m_ObjectComment);
    }
    // The 12-byte design block of a numeric or character part and its two design lists; 2.60 keeps its
    // design-kind bytes without meaning, so they stay the later formats' default.
    void ReadFieldDesign(CArchive& ar, PartFieldBlock& field)
    {
        ar.ReadExact(&field, sizeof field);
        field.m_DesignKind1 = field.m_DesignKind2 = PartFieldBlock().m_DesignKind1;
        this->SerializeDesignLists(ar, field.m_CountB, field.m_CountA);
    }
    // The object's own conversion into the editor record, which keeps its name (2.60 files store none).
    template <class Editor, class Convert> void PartToEditor260(Editor& editor, Convert convert)
    {
        const CString name = CPartFileRecord::EditorName(editor);
        convert(editor);
        CPartFileRecord::EditorName(editor) = name;
    }
};
} // namespace ser260
