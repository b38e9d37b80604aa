// A format-2.60 numeric or character input read over the later formats' record of its kind: the common
// 24-byte header before its body, and after the body the display condition's size word and the
// condition block, which becomes the record's display condition as in the later formats.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Format260/Records/CPart260FileRecord.h"
#include "Format260/Records/ConditionBlock260.h"

namespace ser260
{
template <class Base> class CConditionInput260FileRecord : public CPart260FileRecord<Base>
{
public:
    ConditionBlock260 m_Condition;

protected:
    void ReadTrailingCondition(CArchive& ar)
    {
        ar.ReadExact(this->m_DisplayConditionSize.data(), sizeof this->m_DisplayConditionSize);
        m_Condition.Read(ar);
        m_Condition.IntoPart(*this);
    }
    uint32_t TrailingConditionSize() const { return sizeof this->m_DisplayConditionSize + m_Condition.Size(); }
    // The later record's conversion with the editor's own name kept; a condition kind 2.60 does not know
    // reaches the editor as -1.
    template <class Editor> void ConditionPartToEditor260(Editor& editor)
    {
        this->PartToEditor260(editor, [this](Editor& converted) { Base::ToEditorObject(converted); });
        m_Condition.KeepUnknownKind(editor.m_Trigger);
    }
};
} // namespace ser260
