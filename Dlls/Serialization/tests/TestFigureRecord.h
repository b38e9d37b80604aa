// The least concrete figure of the attribute-block family: a rectangle-like figure with four bytes of
// its own after the block, so the tests see the base's part and a class's own part together.
#pragma once
#include "Records/Figures/CFigureBaseFileRecord.h"

class TestFigureRecord : public CFigureBaseFileRecord
{
public:
    static constexpr UINT kKindTextId = 20047;

    TestFigureRecord() { m_Block.m_FigureClass = 4; }

    void Serialize(CArchive& ar) override
    {
        CFigureBaseFileRecord::Serialize(ar);
        if (ar.IsStoring())
            ar << m_OwnWord;
        else
            ar >> m_OwnWord;
    }
    uint32_t GetRecordSize() const override { return CFigureBaseFileRecord::GetRecordSize() + 4; }
    int32_t GetKindCode() const override { return 9; }
    UINT GetKindTextId() const override { return kKindTextId; }

    uint32_t m_OwnWord = 0;
};
