// One design of a library: its name, number, cell size and identifier point, its colour sets, an
// optional active area and the ON and OFF layers of shapes, each a fixed number of slots filled in
// order. Shapes are bound to the design's colour sets as they are added. A copy is deep; layouts and
// drawings always work on copies. The geometry operations measure, fit, move, scale and draw it.
#pragma once
#include <cstdint>
#include <vector>

#include "CBitmap.h"
#include "CBoxShape.h"
#include "CString.h"
#include "ShapeColorSet.h"

class CPartCanvas;

class CPartDesign
{
public:
    // construction
    CPartDesign() = default;
    CPartDesign(const CPartDesign& source);
    CPartDesign& operator=(const CPartDesign& source);
    virtual ~CPartDesign();

    // building
    int BeginOnLayer(int32_t count);
    int BeginOffLayer(int32_t count);
    // TRUE when the shape was stored (the design owns it then); a full layer, or no layer being built,
    // refuses it and the caller keeps it.
    BOOL AddShape(CDesignShape* shape);
    void SetActArea(CBoxShape* area);

    // colours
    void BindPlateColors(const ShapeColorSet& set);
    void BindFlangeColors(const ShapeColorSet& set);
    void BindOnColors(const ShapeColorSet& set);
    void CopyShapeColors(const CPartDesign& source);

    // queries
    BOOL IsOffLayerHidden() const;
    static BOOL IsButtonOrLampLibrary(const CString& libraryName);
    static int32_t ZoomPenWidth();
    BOOL HasNoLayer() const { return m_onCapacity == 0 && m_offCapacity == 0; }
    const CDesignShape* OnShapeAt(int slot) const;
    const CDesignShape* OffShapeAt(int slot) const;

    // geometry and drawing
    // The bounding box of the OFF layer (of the ON layer when there is no OFF layer, of RefRect when
    // there is no layer), with RefRect's corners when asked and the OFF layer holds no box.
    RECT GetExtent(int includeReference) const;
    void FitToRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void FitToSize(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void MoveAllBy(POINT offset);
    void RestoreAll(POINT unused);
    void ZoomAll(float factor);
    void TransformAll(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY);
    void Draw(const PartsRecord& record, CDC* dc);
    void DrawKey(const PartsRecord& record, CDC* dc);
    void DrawFrames(const PartsRecord& record, CDC* dc);
    // A new bitmap (the caller's) of the design at its library's size, on the button-face colour.
    CBitmap* RenderBitmap(const PartsRecord& record, CDC* dc);
    // A new bitmap of the part's area overdrawn with the design scaled by the class-wide scale; the
    // shapes keep their transformed geometry (callers render working copies).
    CBitmap* RenderPartBitmap(const PartsRecord& record, CDC* dc);
    // The same rendered on the canvas, its recorded size the zoomed part's; FALSE when no canvas
    // can be made for it.
    BOOL RenderPart(const PartsRecord& record, CDC* dc, CPartCanvas& canvas);

    // attributes
    BOOL IsComplex() const { return m_complex; }
    CString GroupName() const { return m_groupName; }
    void SetGroupName(const CString& name) { m_groupName = name; }
    int32_t Number() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    void SetSize(int32_t width, int32_t height);
    int32_t IdPointX() const { return m_idPointX; }
    int32_t IdPointY() const { return m_idPointY; }
    void SetIdPoint(int32_t x, int32_t y);
    const ShapeColorSetPair& OnColors() const { return m_onColors; }
    void SetOnColors(const ShapeColorSetPair& colours) { m_onColors = colours; }
    const ShapeColorSetPair& OffColors() const { return m_offColors; }
    void SetOffColors(const ShapeColorSetPair& colours) { m_offColors = colours; }
    const ShapeColorSetPair& FlangeColors() const { return m_flangeColors; }
    void SetFlangeColors(const ShapeColorSetPair& colours) { m_flangeColors = colours; }
    const ShapeColorSet& PlateColors() const { return m_plateColors; }
    void SetPlateColors(const ShapeColorSet& colours) { m_plateColors = colours; }
    const ShapeColorSet& KnobColors() const { return m_knobColors; }
    void SetKnobColors(const ShapeColorSet& colours) { m_knobColors = colours; }
    CString Name() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    int32_t CharValue() const { return m_charValue; }
    void SetCharValue(int32_t value) { m_charValue = value; }
    const CBoxShape* ActArea() const { return m_actArea; }
    int32_t OnCapacity() const { return m_onCapacity; }
    int32_t OffCapacity() const { return m_offCapacity; }
    int32_t OnCount() const { return m_onCount; }
    int32_t OffCount() const { return m_offCount; }
    int32_t BuildLayer() const { return m_buildLayer; }
    BOOL DefaultFrame() const { return m_defaultFrame; }
    void SetDefaultFrame(BOOL frame) { m_defaultFrame = frame; }
    BOOL KeySuppressed() const { return m_keySuppressed; }
    RECT RefRect() const { return m_refRect; }
    int32_t TextColor() const { return m_textColor; }
    void SetTextColor(int32_t colour) { m_textColor = colour; }
    CString OffPicture() const { return m_offPicture; }
    void SetOffPicture(const CString& text) { m_offPicture = text; }
    CString OnPicture() const { return m_onPicture; }
    void SetOnPicture(const CString& text) { m_onPicture = text; }

protected:
    // A new bitmap compatible with the device context, or null when none can be made (a part far
    // too large): the renderers then answer none.
    static CBitmap* NewCompatibleBitmap(CDC* dc, int32_t width, int32_t height);

    BOOL m_complex = 0;

private:
    using ShapeLayer = std::vector<CDesignShape*>;
    void CopyFrom(const CPartDesign& source);
    void Release();
    void CopyLayer(const ShapeLayer& source, ShapeLayer& target, const CPartDesign& sourceDesign);
    static CDesignShape* CopyShape(const CDesignShape& shape, const CPartDesign& sourceDesign);
    template <class Visit> void ForEachShape(const ShapeLayer& layer, Visit visit) const;
    void DrawLayer(const ShapeLayer& layer, const PartsRecord& record, CDC* dc);
    // With filtered set, the drawing settings' shape filter may leave shapes undrawn (still transformed).
    void TransformAndDraw(const ShapeLayer& layer, float scaleX, float scaleY, const PartsRecord& record,
                          CDC* dc, BOOL filtered = FALSE);
    BOOL PassesShapeFilter(const CDesignShape& shape, int32_t typeCode) const;
    void DrawBoxFrame(const CDesignShape& box, CDC* dc, int32_t width, int32_t inset, int32_t farInset,
                      COLORREF first, COLORREF second);
    void DrawEllipseFrame(const CDesignShape& ellipse, CDC* dc, int32_t width, int32_t inset, COLORREF first,
                          COLORREF second);

    CString m_groupName;
    int32_t m_number = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_idPointX = 0;
    int32_t m_idPointY = 0;
    ShapeColorSetPair m_onColors;
    ShapeColorSetPair m_offColors;
    CString m_name;
    int32_t m_charValue = 0;
    ShapeColorSetPair m_flangeColors;
    ShapeColorSet m_plateColors;
    ShapeColorSet m_knobColors;
    CBoxShape* m_actArea = nullptr;
    ShapeLayer m_onShapes;
    ShapeLayer m_offShapes;
    BOOL m_defaultFrame = 0;
    int32_t m_buildLayer = -1;
    int32_t m_onCapacity = 0;
    int32_t m_offCapacity = 0;
    int32_t m_offCount = 0;
    int32_t m_onCount = 0;
    BOOL m_keySuppressed = 0;
    RECT m_refRect = {0, 0, 0, 0};
    int32_t m_textColor = 0;
    CString m_offPicture;
    CString m_onPicture;
};
