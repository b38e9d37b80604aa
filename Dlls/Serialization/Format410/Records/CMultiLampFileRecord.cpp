#include "Format410/Records/CMultiLampFileRecord.h"

#include "CArchiveException.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/LabelBitmapRenderer.h"
#include "Format410/Records/TextPartSteps.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser410
{
namespace
{
constexpr uint32_t kReservedSize = sizeof(UsedTagEntry) + 4;
constexpr uint8_t kReservedDevice = 122;
// display bytes format 4.10 gives other meanings than format 4.70
constexpr size_t kThirdFlagByte = 2, kLabelCodeByte = 53, kVerticalScaleByte = 54, kHorizontalScaleByte = 55;
constexpr uint32_t kPartHeadSize = 12;
} // namespace

uint32_t CMultiLampFileRecord::GetRecordSize() const
{
    return kPartHeadSize + kReservedSize + OlderLampAndStatesSize();
}

void CMultiLampFileRecord::Serialize(CArchive& ar)
{
    ::CConditionPartFileRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        const UsedTagEntry reservedAddress = {kReservedDevice, 0, 0, 0, 0};
        const uint8_t reservedBytes[4] = {};
        ar.Write(&reservedAddress, sizeof reservedAddress);
        ar.Write(reservedBytes, sizeof reservedBytes);
        WriteOlderLampAndStates(ar);
        return;
    }
    // the reserved blocks keep their fixed values whatever a file holds
    uint8_t reserved[kReservedSize];
    ar.ReadExact(reserved, sizeof reserved);
    ReadOlderLampAndStates(ar);
}

void CMultiLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = MultiLampEditorFields::AsMultiLamp(editorRecord);
    if (lamp.StateCount() > static_cast<int32_t>(kMaxStates) ||
        lamp.m_StateTexts.GetSize() > static_cast<int>(kMaxStates))
    {
        m_ObjectName = EditorName(lamp);
        RefuseRecord(TXT_MSG_SER_TABLE_TOO_LONG);
    }
    ::CMultiLampFileRecord::FromEditorObject(editorRecord);
    // a state stores the design entries it counts and no others
    for (CLampStateFileRecord& state : m_States)
        state.m_ColourEntries.resize(state.m_Head.m_ColourCount);
    // two display flags, the label code (1 to 3 as 0 to 2) and the two magnification codes
    m_Display[kThirdFlagByte] = 0;
    const uint32_t code = lamp.TextAttribute();
    m_Display[kLabelCodeByte] = code == 2 || code == 3 ? static_cast<uint8_t>(code - 1) : 0;
    const TextPartSteps::GroupScales scales = TextPartSteps::GroupScalesFromEditor(
        {static_cast<int32_t>(lamp.HeightScale()), static_cast<int32_t>(lamp.WidthScale()),
         lamp.PartsRecord::m_TextSize},
        HasSizeFont(), TextPartSteps::KeepsSeriesTextSettings(*this) && m_LabelFontValid == 1);
    m_Display[kVerticalScaleByte] = scales.second;
    m_Display[kHorizontalScaleByte] = scales.first;
}

bool CMultiLampFileRecord::HasSizeFont() const
{
    return TextPartSteps::KeepsSeriesTextSettings(*this) &&
           RecordLabelSteps::IsPointSizedFontKind(m_Display[kFontTypeByte], Series());
}

void CMultiLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MultiLampRecord& lamp = MultiLampEditorFields::AsMultiLamp(editorRecord);
    const LampStateRecord defaultState = lamp.m_DefaultStateText;
    const uint32_t thirdFlag = lamp.m_DefaultStateEdited;
    const uint32_t labelColour = MultiLampEditorFields::TextColour(lamp);
    ::CMultiLampFileRecord::ToEditorObject(editorRecord);
    lamp.m_DefaultStateText = defaultState;
    lamp.m_DefaultStateEdited = thirdFlag;
    MultiLampEditorFields::TextColour(lamp) = labelColour;
    const uint8_t code = m_Display[kLabelCodeByte];
    lamp.TextAttribute() = code == 1 || code == 2 ? code + 1u : 1u;
    // a size font of the series' rules has its size from the shared step
    if (!HasSizeFont())
    {
        lamp.HeightScale() = TextPartSteps::SizeCodeOf(m_Display[kVerticalScaleByte]);
        lamp.WidthScale() = TextPartSteps::SizeCodeOf(m_Display[kHorizontalScaleByte]);
    }
    PlainStatesToEditor(lamp);
}

// A state keeps its colours only in the design entries it counts. One without a design or picture
// takes the colours its design data leave in a new lamp they are applied to, never the defaults of
// a new editor state (which follow the panel's colour choice); the only state of a lamp takes those
// of the kind's default design the lamp draws in. The lamp's own colours are its first state's.
void CMultiLampFileRecord::PlainStatesToEditor(MultiLampRecord& lamp)
{
    constexpr uint8_t kPicture = 0x03; // a picture sets both appearance bits
    for (int i = 0; i < lamp.m_StateTexts.GetSize() && i < static_cast<int>(kMaxStates); ++i)
    {
        LampStateRecord& state = lamp.m_StateTexts.ElementAt(i);
        const CLampStateFileRecord& entry = m_States[static_cast<size_t>(i)];
        if ((entry.m_Head.m_StateFlags & kPicture) == kPicture || MultiLampEditorFields::StateDesign(state) != 0)
            continue;
        MultiLampRecord applied;
        if (lamp.m_StateTexts.GetSize() == 1)
        {
            applied = lamp;
            SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(&applied));
        }
        else
        {
            CByteTripleArrays data = DesignDataOf(entry);
            SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&data),
                       reinterpret_cast<LPARAM>(&applied));
        }
        state.Foreground() = MultiLampEditorFields::DesignFirstColour(applied);
        state.Background() = MultiLampEditorFields::DesignSecondColour(applied);
        state.Pattern() = MultiLampEditorFields::DesignPattern(applied);
    }
    if (lamp.m_StateTexts.GetSize() == 0)
        return;
    LampStateRecord& first = lamp.m_StateTexts.ElementAt(0);
    MultiLampEditorFields::DesignFirstColour(lamp) = first.Foreground();
    MultiLampEditorFields::DesignSecondColour(lamp) = first.Background();
    MultiLampEditorFields::DesignPattern(lamp) = first.Pattern();
}

void CMultiLampFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kCategory, m_Header.m_Head.m_Number, kReservedSize);
}

BOOL CMultiLampFileRecord::MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                                            CByteArray& bitmap)
{
    if (m_LabelFontValid != 1)
        return FALSE;
    return LabelBitmapRenderer::Render(*this, font, text, faceName, bitmap);
}

void CMultiLampFileRecord::ApplyLabelFont(FontRecord& font, const CString& faceName) const
{
    if (m_LabelFontValid != 1)
        return;
    ::CMultiLampFileRecord::ApplyLabelFont(font, faceName);
    LabelBitmapRenderer::CopyReadLabelTo(*this, font);
}
} // namespace ser410
