// The ellipse (kind 10) of a part design: a circle or an ellipse by its centre and radii, which the
// editor record holds already in stored form.
#pragma once
#include "SideFiles/CDesignFigureFileRecord.h"
#include "SideFiles/DesignEllipseBlock.h"

class CDesignEllipseFileRecord : public CDesignFigureFileRecord
{
public:
    static constexpr uint8_t kFigureClass = 6;
    static constexpr uint8_t kCircle = 1;
    static constexpr uint8_t kEllipse = 4;

    // construction
    CDesignEllipseFileRecord() { m_Header.m_FigureClass = kFigureClass; }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return GetHeaderSize() + sizeof(DesignEllipseBlock); }
    // Takes an EllipseFigureRecord.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return 10; }
    CDesignEllipseFileRecord& AssignFrom(const CDesignEllipseFileRecord& other);

    DesignEllipseBlock m_Ellipse;
};
