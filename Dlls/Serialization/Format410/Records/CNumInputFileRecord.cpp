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
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
    {
        SeriesFontToEditor(input);
        return;
    }
    // the design's kind, the address mode, the font code and the dot size are not stored here
    const int32_t designType = NumericEditorFields::DesignType(input);
    const uint32_t addressMode = NumInputFields::AddressMode(input);
    const uint8_t fontCode = NumInputFields::FontCode(input);
    const uint8_t partFontCode = NumericEditorFields::PartFontCode(input);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(input);
    ::CNumInputFileRecord::ToEditorObject(editorRecord);
    NumInputFields::FontCode(input) = fontCode;
    NumericEditorFields::PartFontCode(input) = partFontCode;
    NumericEditorFields::DesignType(input) = designType;
    NumInputFields::AddressMode(input) = addressMode;
    NumericEditorFields::OutlineFontSize(input) = dotSize;
    NumericEditorFields::MagnifyY(input) = TextPartSteps::SizeCodeOf(m_Setting.m_VerticalScale);
    NumericEditorFields::MagnifyX(input) = TextPartSteps::SizeCodeOf(m_Setting.m_HorizontalScale);
    NumInputFields::InputOrder(input) = TextPartSteps::InputOrderOf(m_Options.m_InputOrder);
}

void CNumInputFileRecord::SeriesFontToEditor(NumInputRecord& input)
{
    const int32_t designType = NumericEditorFields::DesignType(input);
    const uint32_t addressMode = NumInputFields::AddressMode(input);
    const uint8_t partFontCode = NumericEditorFields::PartFontCode(input);
    const int32_t magnifyY = NumericEditorFields::MagnifyY(input);
    const int32_t magnifyX = NumericEditorFields::MagnifyX(input);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(input);
    // The font manager is asked with the stored font type, as every other input asks it: asked by
    // the number alone it gives another size choice, and a converted input would change its font.
    ::CNumInputFileRecord::ToEditorObject(input);
    const uint8_t fontType = m_Setting.m_FontCode;
    NumInputFields::FontCode(input) = fontType;
    NumericEditorFields::PartFontCode(input) = partFontCode;
    NumericEditorFields::DesignType(input) = designType;
    NumInputFields::AddressMode(input) = addressMode;
    // the shared step read the codes its own way: the editor's are put back first
    NumericEditorFields::MagnifyY(input) = magnifyY;
    NumericEditorFields::MagnifyX(input) = magnifyX;
    NumericEditorFields::OutlineFontSize(input) = dotSize;
    TextPartSteps::PartScalesToEditor(input, RecordLabelSteps::IsDotFont(fontType, Series()),
                                      m_Setting.m_VerticalScale, m_Setting.m_HorizontalScale);
    NumInputFields::InputOrder(input) = TextPartSteps::InputOrderOf(m_Options.m_InputOrder);
}
} // namespace ser410
