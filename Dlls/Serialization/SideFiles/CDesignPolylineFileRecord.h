// The polyline (kind 1) of a part design: after the design figure header a shape code, a reserved
// byte, the point count and the points. Its size is exactly the bytes it writes, as the side file's
// index offsets are sums of its records' sizes.
#pragma once
#include "Records/Figures/ShortPointList.h"
#include "SideFiles/CDesignFigureFileRecord.h"

class CDesignPolylineFileRecord : public CDesignFigureFileRecord
{
public:
    static constexpr uint8_t kFigureClass = 3;
    static constexpr uint8_t kShapeCode = 2;
    static constexpr int kMostPoints = 32767; // the count is stored in 16 signed bits

    // construction
    CDesignPolylineFileRecord()
    {
        m_Header.m_FigureClass = kFigureClass;
        m_List.m_ShapeCode = kShapeCode;
    }
    CDesignPolylineFileRecord(const CDesignPolylineFileRecord& source) : CDesignFigureFileRecord(source)
    {
        AssignDesignPolyline(source);
    }
    CDesignPolylineFileRecord& AssignDesignPolyline(const CDesignPolylineFileRecord& other);

    // overridables
    // A negative stored count fails the load.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // Takes a MultiPointFigureRecord.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return 1; }

    // attributes
    ShortPointList m_List; // its count is the points stored
};
