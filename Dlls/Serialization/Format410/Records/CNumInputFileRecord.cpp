#include "Format410/Records/CNumInputFileRecord.h"

#include "Format410/Records/TextPartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace ser410
{
namespace
{
constexpr uint8_t kWrittenFontKind = 1;

NumInputRecord& AsNumInput(const ScreenObjectRecord& editorRecord)
{
    return const_cast<NumInputRecord&>(static_cast<const NumInputRecord&>(editorRecord));
}
} // namespace

CNumInputFileRecord::CNumInputFileRecord()
{
    m_Body.m_Constant = 0;
    m_Setting.m_VerticalScale = 1;
    m_Setting.m_HorizontalScale = 1;
    m_Field.m_DesignKind1 = m_Field.m_DesignKind2 = 0;
}

void CNumInputFileRecord::TakeProfileDefaults()
{
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_Setting.m_VerticalScale = m_Setting.m_HorizontalScale = 0;
}

void CNumInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    NumInputRecord& input = AsNumInput(editorRecord);
    // refused before any block changes, so the record stays as it was
    RefuseWideGroups(NumericEditorFields::LevelA(input), NumericEditorFields::LevelB(input));
    ::CNumInputFileRecord::FromEditorObject(editorRecord);
    m_Body.m_Constant = 0;
    m_Body.m_AddressMode = 0;
    m_Body.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(input));
    // the series' rules keep the editor's font type, which the shared step stored
    const bool seriesRules = TextPartSteps::KeepsSeriesTextSettings(*this);
    if (!seriesRules)
        m_Setting.m_FontCode = kWrittenFontKind;
    TextPartSteps::PartScalesFromEditor(input, seriesRules && RecordLabelSteps::IsDotFont(m_Setting.m_FontCode, Series()),
                                        m_Setting.m_VerticalScale, m_Setting.m_HorizontalScale);
    TextPartSteps::DesignFromEditor(*this, input, m_Field);
}

void CNumInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    NumInputRecord& input = AsNumInput(editorRecord);
    // the design's kind, the address mode, the font code and the dot size are not stored here
    const int32_t designType = NumericEditorFields::DesignType(input);
    const uint32_t addressMode = NumInputFields::AddressMode(input);
    const uint8_t fontCode = NumInputFields::FontCode(input);
    const uint8_t partFontCode = NumericEditorFields::PartFontCode(input);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(input);
    ::CNumInputFileRecord::ToEditorObject(editorRecord);
    // the series' rules give the editor the stored font type, and a size font its size (the shared
    // step's), its magnifications left as they were
    const bool seriesRules = TextPartSteps::KeepsSeriesTextSettings(*this);
    NumInputFields::FontCode(input) = seriesRules ? m_Setting.m_FontCode : fontCode;
    NumericEditorFields::PartFontCode(input) = partFontCode;
    NumericEditorFields::DesignType(input) = designType;
    NumInputFields::AddressMode(input) = addressMode;
    if (!seriesRules || !RecordLabelSteps::IsDotFont(m_Setting.m_FontCode, Series()))
    {
        NumericEditorFields::OutlineFontSize(input) = dotSize;
        TextPartSteps::PartScalesToEditor(input, false, m_Setting.m_VerticalScale, m_Setting.m_HorizontalScale);
    }
    NumInputFields::InputOrder(input) = TextPartSteps::InputOrderOf(m_Options.m_InputOrder);
}
} // namespace ser410
