// A button kind of format 3.30 over the 4.10 record of the kind: the button head holds no texts but
// a reserved word after its block and carries the kind's 3.30 revision. ButtonHead330 is that alone,
// for a kind whose 4.10 kind section already holds the kind text and the comment; ButtonKind330 also
// moves both texts into the two the 4.10 kind section leaves empty.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "FormatProfile.h"

namespace ser330
{
template <class Kind410> class ButtonHead330 : public Kind410
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            this->m_ButtonBlock.m_Constant =
                this->Profile().recordFields.RevisionOf(Kind410::kKindCode, this->m_ButtonBlock.m_Constant);
        Kind410::Serialize(ar);
    }

protected:
    void SerializeHeadTexts(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.Write(&m_HeadReserved, sizeof m_HeadReserved);
        else
            ar.ReadExact(&m_HeadReserved, sizeof m_HeadReserved);
    }
    uint32_t HeadTextsSize() const override { return sizeof m_HeadReserved; }

private:
    uint32_t m_HeadReserved = 0; // kept as read
};

template <class Kind410> class ButtonKind330 : public ButtonHead330<Kind410>
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            TakeTextsIntoKindSection();
        ButtonHead330<Kind410>::Serialize(ar);
        if (!ar.IsStoring())
        {
            this->m_ObjectName = this->m_ExtraText;
            this->m_ObjectComment = this->m_EmptyText;
        }
    }

    // The kind section's texts are counted in the size as soon as the record is filled.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        Kind410::FromEditorObject(editorRecord);
        TakeTextsIntoKindSection();
    }

protected:
    bool KeepsKindSectionText() const override { return true; }

private:
    void TakeTextsIntoKindSection()
    {
        this->m_ExtraText = this->m_ObjectName;
        this->m_EmptyText = this->m_ObjectComment;
    }
};
} // namespace ser330
