// What the design model reads of a part record and writes of a shape: the record's type code,
// rectangle, design numbers, state colours and flags by role, and the figure description that the
// side-file request copies into its figure records. One place says which record word is which.
#pragma once
#include <cstdint>
#include <windows.h>

#include "CArray.h"

#include "Records/ScreenObjects/PartsRecord.h"

struct PartColours
{
    COLORREF onForeground = 0;
    COLORREF onBackground = 0;
    int32_t onPattern = 0;
    COLORREF offForeground = 0;
    COLORREF offBackground = 0;
    int32_t offPattern = 0;
    COLORREF plate = 0;
};

PartColours PartColoursOf(const PartsRecord& record);

// The record's colour words as the design's default colours are written into them, in record order:
// ON foreground, background and pattern, OFF foreground, background and pattern, then the plate, knob
// and second knob colours.
struct PartColourWords
{
    uint32_t* onForeground;
    uint32_t* onBackground;
    uint32_t* onPattern;
    uint32_t* offForeground;
    uint32_t* offBackground;
    uint32_t* offPattern;
    uint32_t* plate;
    uint32_t* knob;
    uint32_t* secondKnob;
};
PartColourWords ColourWordsOf(PartsRecord& record);
int32_t TypeCodeOf(const FigureRecord& record);
int32_t FirstDesignNumberOf(const PartsRecord& record);
int32_t SecondDesignNumberOf(const PartsRecord& record);
RECT RectOf(const PartsRecord& record);
void SetRectOf(PartsRecord& record, const RECT& rect);
// The key of a placed object's layout: the reference of its list's first entry, 0 for a group marker.
uint32_t ObjectReferenceOf(const ScreenObjectRecord& record);
int32_t PreviewFlagOf(const PartAppearanceRecord& record);
void SetPreviewFlag(PartAppearanceRecord& record, int32_t flag);
// The flag that makes a fan draw its stored pie geometry.
int32_t FixedGeometryOf(const PartsRecord& record);
// The flag word whose values 2 and 4 the alarm displays test.
uint32_t FlagWordOf(const PartsRecord& record);
// An alarm log's list flag and the design number of its list layer.
int32_t ListFlagOf(const PartsRecord& record);
int16_t ListLayerNumberOf(const PartsRecord& record);

// One design shape as the representation side file keeps it.
struct FigureDescription
{
    RECT rect = {0, 0, 0, 0};
    uint8_t foreground = 0;
    uint8_t background = 0;
    uint8_t pattern = 0;
    int16_t designWidth = 0;
    int16_t designHeight = 0;
    uint8_t flags = 0;
    int16_t referenceX = 0;
    int16_t referenceY = 0;
    int16_t marginX = 0;
    int16_t marginY = 0;
    int32_t centreX = 0;
    int32_t centreY = 0;
    int16_t radiusX = 0;
    int16_t radiusY = 0;
    POINT pieStart = {0, 0};
    POINT pieEnd = {0, 0};
    CArray<POINT, const POINT&> points;
    int32_t pointCount = 0;
};
