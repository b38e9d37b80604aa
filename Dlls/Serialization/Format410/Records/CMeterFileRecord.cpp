/*
 * Converts a meter between the editor and the 4.10 record by letting the 4.70 base class do the
 * shared work and then correcting its result. On the way in, colours, design kinds, lengths and
 * whole-number limits are rewritten. On the way out, gauge fields are put back and limits set
 * again. A flag shared by all meters limits the lost-text warning to one until the numbering is
 * reset.
 */
#include "Format410/Records/CMeterFileRecord.h"

#include <cstring>

#include "CArchive.h"
#include "CArchiveException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "UiText.h"

using namespace FixedBlockExchange;

namespace ser410
{
bool CMeterFileRecord::s_ScaleTextLossReported = false;

namespace
{
// The cast is unchecked, so callers must pass a meter record; constness is dropped to use it
// through a non-const reference.
MeterRecord& AsMeter(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MeterRecord&>(static_cast<const MeterRecord&>(editorRecord));
}
} // namespace

CMeterFileRecord::CMeterFileRecord()
{
    ClearDesignKinds();
    m_Design.m_Length = 0;
    m_Scale.m_Fixed2 = 0;
    m_Scale.m_Length = 0;
    m_TextArea.m_Fixed = 0;
    m_Label.m_Bytes[21] = 0;
}

void CMeterFileRecord::TakeProfileDefaults()
{
    ClearDesignKinds();
}

// Follows the profile, so it runs again when profile defaults are taken and after the base
// conversion.
void CMeterFileRecord::ClearDesignKinds()
{
    const uint8_t kept = Profile().recordFields.designBlockOnes ? 1 : 0;
    m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = kept;
}

void CMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    ::CMeterFileRecord::FromEditorObject(editorRecord);
    // a picture design keeps its first colour here
    m_Head.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(meter));
    m_Body.m_PlateColour = m_Head.m_PlateColour;
    ClearDesignKinds();
    OlderLengthsFromEditor(meter);
    WholeLimitsFromEditor(meter);
    ReportLostScaleText(meter);
}

void CMeterFileRecord::ReportLostScaleText(MeterRecord& meter) const
{
    // With a label flag of 1 and a text such as "rpm", the first meter warns and later ones return
    // here.
    if (s_ScaleTextLossReported || meter.m_LimitA.LabelFlag() != 1 || meter.m_LimitA.LabelText().IsEmpty())
        return;
    s_ScaleTextLossReported = true;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_METER_SCALE_TEXT_LOST) + " (" + m_ObjectName + ")",
                  MB_OK | MB_ICONWARNING);
}

void CMeterFileRecord::ResetObjectNumbers()
{
    ::CMeterFileRecord::ResetObjectNumbers();
    s_ScaleTextLossReported = false;
}

void CMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    // the gauge fields have no bytes in this format and stay as they are
    const GaugeFields gaugeBefore = TakeGaugeFields(meter);
    ::CMeterFileRecord::ToEditorObject(editorRecord);
    RestoreGaugeFields(meter, gaugeBefore);
    WholeLimitsToEditor(meter);
}
} // namespace ser410
