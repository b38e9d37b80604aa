// The passive record of the figure area of format 2.30 (tag 4): 16 bytes carried whole. It is no group
// and makes no editor object: its kind has no row in the record table, so the document hands nothing
// over for it. It is only read.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Figures/CFigureFileRecord.h"
#include "Format470/ScreenRecordClasses.h"

namespace ser230
{
class CPassiveFigureFileRecord : public CFigureFileRecord
{
public:
    static constexpr uint8_t kTag = 4;
    static constexpr int32_t kKindCode = TYPE_NO_RECORD;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return static_cast<uint32_t>(m_Bytes.size()); }
    void ToEditorObject(ScreenObjectRecord&) override {}
    void FromEditorObject(const ScreenObjectRecord&) override {}
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return 0; }

    std::array<uint8_t, 16> m_Bytes = {};
};
} // namespace ser230
