// The record of kind 16 of the screen document: it stores nothing, not even the attribute block,
// and gives the editor nothing.
#pragma once
#include "Records/Figures/CFigureBaseFileRecord.h"

class CEmptyFigureFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr int32_t kKindCode = 16;

    // construction
    CEmptyFigureFileRecord() = default;
    CEmptyFigureFileRecord(const CEmptyFigureFileRecord& source) = default;
    CEmptyFigureFileRecord& AssignEmpty(const CEmptyFigureFileRecord& other)
    {
        AssignBase(other);
        return *this;
    }

    // overridables
    void Serialize(CArchive&) override {}
    uint32_t GetRecordSize() const override { return 0; }
    void ToEditorObject(ScreenObjectRecord&) override {}
    void FromEditorObject(const ScreenObjectRecord&) override {}
    int32_t GetKindCode() const override { return kKindCode; }
};
