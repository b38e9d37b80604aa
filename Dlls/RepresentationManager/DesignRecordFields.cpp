#include "DesignRecordFields.h"

#include "Records/ScreenObjects/PartsRecord.h"

// The part record's appearance block: the appearance kind, then the second and first design numbers,
// then three colour blocks of three words each: the ON foreground, background and pattern code, the
// OFF ones, then the plate, knob and second knob colours. Drawing reads the words the default colours
// are written into.
PartColours PartColoursOf(const PartsRecord& record)
{
    const PartColourWords words = ColourWordsOf(const_cast<PartsRecord&>(record)); // read only
    PartColours colours;
    colours.onForeground = *words.onForeground;
    colours.onBackground = *words.onBackground;
    colours.onPattern = static_cast<int32_t>(*words.onPattern);
    colours.offForeground = *words.offForeground;
    colours.offBackground = *words.offBackground;
    colours.offPattern = static_cast<int32_t>(*words.offPattern);
    colours.plate = *words.plate;
    return colours;
}

PartColourWords ColourWordsOf(PartsRecord& record)
{
    PartAppearanceRecord& words = record;
    return PartColourWords{&words.m_Colour1, &words.m_OnColour2, &words.m_OnFillPattern,
                           &words.m_Colour2, &words.m_OffColour2, &words.m_OffFillPattern,
                           &words.m_Colour3, &words.m_KnobColour, &words.m_ThirdColour};
}

int32_t TypeCodeOf(const FigureRecord& record)
{
    return record.m_TypeCode;
}

int32_t FirstDesignNumberOf(const PartsRecord& record)
{
    return static_cast<int32_t>(record.FirstDesignNumber());
}

int32_t SecondDesignNumberOf(const PartsRecord& record)
{
    return static_cast<int32_t>(record.SecondDesignNumber());
}

RECT RectOf(const PartsRecord& record)
{
    return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

void SetRectOf(PartsRecord& record, const RECT& rect)
{
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
}

uint32_t ObjectReferenceOf(const ScreenObjectRecord& record)
{
    return record.m_Objects.GetObjectReference(0);
}

int32_t PreviewFlagOf(const PartAppearanceRecord& record)
{
    return static_cast<int32_t>(record.PartAppearanceRecord::m_DrawingWord);
}

void SetPreviewFlag(PartAppearanceRecord& record, int32_t flag)
{
    record.PartAppearanceRecord::m_DrawingWord = static_cast<uint32_t>(flag);
}

int32_t FixedGeometryOf(const PartsRecord& record)
{
    return static_cast<int32_t>(record.PartAppearanceRecord::m_field15);
}

uint32_t FlagWordOf(const PartsRecord& record)
{
    return record.m_Flags;
}

// The list flag and the list-layer number are the 32-bit word and the 16-bit word that close the
// appearance block before the fan flag.
int32_t ListFlagOf(const PartsRecord& record)
{
    return static_cast<int32_t>(record.PartAppearanceRecord::m_DesignLock);
}

int16_t ListLayerNumberOf(const PartsRecord& record)
{
    return static_cast<int16_t>(record.PartAppearanceRecord::m_field14);
}
