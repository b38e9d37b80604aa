// The arc (kind 11) of a part design: the ellipse block with the arc's start and end points; the
// header's position is the arc's start point.
#pragma once
#include "SideFiles/CDesignFigureFileRecord.h"
#include "SideFiles/DesignEllipseBlock.h"

class CDesignArcFileRecord : public CDesignFigureFileRecord
{
public:
    static constexpr uint8_t kFigureClass = 6;
    static constexpr uint8_t kCircularArc = 3;
    static constexpr uint8_t kEllipticArc = 6;

    // construction
    CDesignArcFileRecord()
    {
        m_Header.m_FigureClass = kFigureClass;
        m_Arc.m_Shape = 2;
    }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return GetHeaderSize() + sizeof(DesignEllipseBlock); }
    // Takes a DesignArcRecord.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return 11; }
    CDesignArcFileRecord& AssignFrom(const CDesignArcFileRecord& other);

    DesignEllipseBlock m_Arc;
};
