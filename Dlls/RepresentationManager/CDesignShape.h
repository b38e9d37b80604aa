// The base of the drawing primitives a part design is made of: the colour set with its variables, the
// binding of those variables to a design's colour sets, the colours and tools of a drawing, and the
// common part of a figure-record description. The derived shapes add their geometry. The class-wide
// layout scale is the scale of the design fitted last; the fan reads it when it draws.
#pragma once
#include <cstdint>
#include <windows.h>

#include "CArray.h"
#include "CBrush.h"
#include "CDC.h"
#include "CPen.h"
#include "ShapeColorSet.h"

class PartsRecord;
struct FigureDescription;
struct EditorViewOptions;

// The point list that the extent operations fill.
using DesignPointArray = CArray<POINT, const POINT&>;

enum DesignShapeType : int32_t
{
    SHAPE_NONE = 0,
    SHAPE_BOX = 1,
    SHAPE_ELLIPSE = 2,
    SHAPE_LINE = 3,
    SHAPE_POLYGON = 4,
    SHAPE_FAN = 5,
    SHAPE_SWITCH = 6,
};

class CDesignShape
{
public:
    // construction: a new shape resets the class-wide scale, a copy does not
    explicit CDesignShape(int32_t shapeType);
    CDesignShape(const CDesignShape& source) = default;
    CDesignShape& operator=(const CDesignShape&) = delete;
    virtual ~CDesignShape() = default;

    // overridables
    virtual void Draw(const PartsRecord& record, CDC* dc);
    virtual void MoveBy(POINT offset);
    virtual void RestoreGeometry(POINT unused);
    virtual void AddExtentPoints(DesignPointArray& points) const;
    virtual void Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY);
    virtual void Zoom(const float* factor);
    virtual RECT GetBounds() const;
    virtual int Describe(FigureDescription& record) const;

    // colour texts and queries
    void SetColorTexts(const CString& foreground, const CString& background, const CString& pattern);
    BOOL HasColorVariable() const;
    BOOL UsesPlateColor() const;
    BOOL IsStateFGColor() const;
    BOOL IsStateBGColor() const;
    BOOL IsStatePattern() const;
    BOOL IsPlateFGColor() const;
    BOOL IsPlateBGColor() const;

    // binding a design's colour set to the variables of one kind
    void BindPlateColors(const ShapeColorSet& set);
    void BindKnobColors(const ShapeColorSet& set);
    void BindFlangeColors(const ShapeColorSet& set);
    void BindOffColors(const ShapeColorSet& set);
    void BindOnColors(const ShapeColorSet& set);

    // drawing colours and tools
    void ResolveColors(const PartsRecord& record, COLORREF& foreground, COLORREF& background,
                       int32_t& pattern) const;
    // The brush a shape fills with: a screen's pattern brush, kept with its coloured pattern, or
    // one made into `made` (a printer's recoloured pattern, or hollow), which the caller holds
    // while the brush is selected.
    static HGDIOBJ FillBrush(COLORREF foreground, COLORREF background, int32_t patternCode, CBrush& made, CDC* dc);
    static void CreateOutlinePen(COLORREF foreground, CPen& pen);
    static COLORREF PaletteColour(int32_t colourNumber);

    // attributes
    ShapeColorSet GetColorSet() const { return m_colours; }
    void SetColorSet(const ShapeColorSet& colours) { m_colours = colours; }
    int32_t ShapeType() const { return m_shapeType; }
    BOOL IsHidden() const { return m_hidden; }
    void SetHidden(BOOL hidden) { m_hidden = hidden; }
    int32_t FrameStyle() const { return m_frameStyle; }
    void SetFrameStyle(int32_t style) { m_frameStyle = style; }
    int32_t MarginX() const { return m_marginX; }
    int32_t MarginY() const { return m_marginY; }
    void SetMargins(int32_t x, int32_t y);
    BOOL HasBothMargins() const { return m_marginX != 0 && m_marginY != 0; }

    // The scale of the design fitted last, shared by every shape (-1.0 until a fitting sets it).
    static float s_scaleX;
    static float s_scaleY;
    // The drawing settings whose state word is the drawing layer (0 ON, 1 OFF); the service window
    // sets them when it is made.
    static EditorViewOptions* s_drawSettings;
    static int32_t DrawingLayer();
    static void SetDrawingLayer(int32_t layer);

protected:
    BOOL m_hidden = 0;
    int32_t m_frameStyle = 0;
    int32_t m_shapeType;
    ShapeColorSet m_colours;
    int32_t m_marginX = 0;
    int32_t m_marginY = 0;
};
