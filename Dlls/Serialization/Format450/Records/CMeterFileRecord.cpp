#include "Format450/Records/CMeterFileRecord.h"

#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/FixedDesigns.h"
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

MeterRecord& AsMeter(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MeterRecord&>(static_cast<const MeterRecord&>(editorRecord));
}

MessagePartSteps::DesignBytes DesignOf(MeterDesignBlock& design)
{
    return {design.m_DesignWord, design.m_DesignKind1, design.m_DesignKind2, design.m_CountB,
            design.m_CountA};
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
    OlderLengthsFromEditor(meter);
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
        FixedDesigns::Store(*this, DesignOf(m_Design), FixedDesigns::kMeter);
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
        meter.SecondPartColour() = kFixedDesignColour;
    }
    WholeLimitsToEditor(meter);
}
} // namespace ser450
