// The head of a format-2.60 part record over the later formats' record of its kind: the 24-byte common
// header (the 12-byte lead block, then 8 bytes and a 32-bit word the record keeps without converting),
// after which the part's body stands. A 2.60 record is only read: its store side writes nothing.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartFamilyHeader.h"

namespace ser260
{
template <class Base> class CPart260FileRecord : public Base
{
public:
    static constexpr uint32_t kPartHeadSize = 24;
    std::array<uint8_t, 12> m_KeptHead = {};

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
    // The part's own conversion over the editor record; the editor's own name stays (2.60 stores none).
    template <class Editor, class Convert> void PartToEditor260(Editor& editor, Convert convert)
    {
        const CString name = CPartFileRecord::EditorName(editor);
        convert(editor);
        CPartFileRecord::EditorName(editor) = name;
    }
};
} // namespace ser260
