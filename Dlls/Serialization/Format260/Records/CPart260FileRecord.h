// A format-2.60 screen-object record read over the later formats' record of its kind: a 24-byte head (the
// 12-byte lead block, then 12 bytes kept as they came, never converted) before the object's own body.
// Format 2.60 files are only read: the store side writes nothing.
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
    // The object's own conversion into the editor record, which keeps its name (2.60 files store none).
    template <class Editor, class Convert> void PartToEditor260(Editor& editor, Convert convert)
    {
        const CString name = CPartFileRecord::EditorName(editor);
        convert(editor);
        CPartFileRecord::EditorName(editor) = name;
    }
};
} // namespace ser260
