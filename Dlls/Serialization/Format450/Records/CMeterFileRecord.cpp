#include "Format450/Records/CMeterFileRecord.h"

#include <cstring>

#include "Format450/Records/FixedDesigns450.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/MeterRecord.h"

namespace ser450
{
namespace
{
constexpr uint32_t kFloatType = 6;
constexpr int32_t kPictureDesign = 1;
constexpr uint8_t kPictureKind = 3;
// The colour code of a part stored on the fixed design, and read from a stored picture background.
constexpr uint8_t kFixedDesignColour = 247;
constexpr uint32_t kBodyToListEnd = 32 + 8 + 12 + 16; // body, value address, text area, design block
constexpr uint16_t kScaleBlockLength = 56, kScaleTextBlockLength = 28;
constexpr uint16_t kZoneHeaderSize = 4;

MeterRecord& AsMeter(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MeterRecord&>(static_cast<const MeterRecord&>(editorRecord));
}

MessagePartSteps::DesignBytes DesignOf(MeterDesignBlock& design)
{
    return {design.m_DesignWord, design.m_DesignKind1, design.m_DesignKind2, design.m_CountB,
            design.m_CountA};
}

// The scale text's length as the scale lengths count it, rounded down to whole words: the padded length
// of the text less its closing word.
uint16_t CountedTextLength(MeterRecord& meter)
{
    const uint32_t length =
        meter.m_LimitA.LabelFlag() == 1 ? static_cast<uint32_t>(meter.m_LimitA.LabelText().GetLength()) : 0;
    return static_cast<uint16_t>(length - length % 4);
}
} // namespace

CMeterFileRecord::CMeterFileRecord()
{
    m_Scale.m_Fixed2 = 0;
    m_TextArea.m_Fixed = 0;
    m_Label.m_Bytes[21] = 0;
}

// Format 4.70's conversion, then what format 4.50 stores its own way.
void CMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    const uint8_t dataTypeBefore = m_Body.m_DataType;
    ::CMeterFileRecord::FromEditorObject(editorRecord);
    if (meter.DataKind() == kFloatType)
        m_Body.m_DataType = dataTypeBefore;
    PicturesFromEditor(meter);
    LengthsFromEditor(meter);
    WholeLimitsFromEditor(meter);
}

// A background colour of its own whatever the design; a picture background becomes the fixed design.
void CMeterFileRecord::PicturesFromEditor(MeterRecord& meter)
{
    const bool pictures = NumericEditorFields::DesignType(meter) == kPictureDesign;
    m_Head.m_PlateColour =
        pictures ? kFixedDesignColour : ColourNumberOf(NumericEditorFields::PlateColour(meter));
    m_Body.m_PlateColour = m_Head.m_PlateColour;
    if (pictures)
        FixedDesigns450::Store(*this, DesignOf(m_Design), FixedDesigns450::kMeter);
}

void CMeterFileRecord::LengthsFromEditor(MeterRecord& meter)
{
    const uint32_t lists = 4u * (m_Design.m_CountB + m_Design.m_CountA);
    m_Design.m_Length = static_cast<uint8_t>(16 + lists);
    m_Body.m_ScaleOffset =
        sizeof m_Head + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) + kBodyToListEnd + lists;
    const uint16_t text = CountedTextLength(meter);
    m_Scale.m_Length = static_cast<uint16_t>(kScaleBlockLength + text);
    const uint16_t textBlock = static_cast<uint16_t>(kScaleTextBlockLength + text);
    std::memcpy(m_Label.m_Bytes.data(), &textBlock, sizeof textBlock);
    m_ZoneHeader.m_Length = static_cast<uint16_t>(kOlderZoneSize * m_ZoneHeader.m_Count + kZoneHeaderSize);
}

// Format 4.70's conversion on a plain background: a stored picture background gives colour 247; the
// gauge block's fields, which this format does not store, stay as they are.
void CMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    const GaugeFields gaugeBefore = TakeGaugeFields(meter);
    ::CMeterFileRecord::ToEditorObject(editorRecord);
    RestoreGaugeFields(meter, gaugeBefore);
    NumericEditorFields::DesignType(meter) = 0;
    if (m_Design.m_DesignKind1 == kPictureKind && m_Design.m_DesignKind2 == kPictureKind)
    {
        NumericEditorFields::PlateColour(meter) = kFixedDesignColour;
        meter.DataPartsRecord::m_SecondColour = kFixedDesignColour;
    }
    WholeLimitsToEditor(meter);
}
} // namespace ser450
