#include "Format410/Records/CNumDisplayFileRecord.h"

#include "FormatProfile.h"

#include "Format410/Records/TextPartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

namespace ser410
{
namespace
{
// the font kind drawn with magnifications, which format 4.10 always writes
constexpr uint8_t kWrittenFontKind = 1;

NumDisplayRecord& AsNumDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<NumDisplayRecord&>(static_cast<const NumDisplayRecord&>(editorRecord));
}
} // namespace

CNumDisplayFileRecord::CNumDisplayFileRecord()
{
    m_Body.m_VerticalScale = 1;
    m_Body.m_HorizontalScale = 1;
    m_Field.m_DesignKind1 = m_Field.m_DesignKind2 = 0;
}

void CNumDisplayFileRecord::TakeProfileDefaults()
{
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_Body.m_VerticalScale = m_Body.m_HorizontalScale = 0;
    // a format without the character keeps its block reserved: zero when made
    if (!Profile().recordFields.decimalPointChar)
        m_Format.m_DecimalPoint = 0;
}

void CNumDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    NumDisplayRecord& display = AsNumDisplay(editorRecord);
    ::CNumDisplayFileRecord::FromEditorObject(editorRecord);
    m_Format.m_DisplayMode = 0;
    m_Body.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(display));
    // the series' rules keep the editor's font kind, which the shared step stored
    const bool seriesRules = TextPartSteps::KeepsSeriesTextSettings(*this);
    if (!seriesRules)
        m_Body.m_FontCode = kWrittenFontKind;
    TextPartSteps::PartScalesFromEditor(display, seriesRules && m_Body.m_FontCode != kWrittenFontKind,
                                        m_Body.m_VerticalScale, m_Body.m_HorizontalScale);
    TextPartSteps::DesignFromEditor(*this, display, m_Field);
}

void CNumDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    NumDisplayRecord& display = AsNumDisplay(editorRecord);
    // the design's kind, the display mode, the font code and the dot size are not stored here
    const int32_t designType = NumericEditorFields::DesignType(display);
    const uint32_t displayMode = NumericEditorFields::DisplayMode(display);
    const uint8_t fontCode = NumericEditorFields::PartFontCode(display);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(display);
    ::CNumDisplayFileRecord::ToEditorObject(editorRecord);
    NumericEditorFields::DesignType(display) = designType;
    NumericEditorFields::DisplayMode(display) = displayMode;
    // the series' rules give the editor the stored font kind, and a size font its size (the shared
    // step's), its magnifications left as they were
    const bool seriesRules = TextPartSteps::KeepsSeriesTextSettings(*this);
    if (!seriesRules)
        NumericEditorFields::PartFontCode(display) = fontCode;
    if (seriesRules && m_Body.m_FontCode != kWrittenFontKind)
        return;
    NumericEditorFields::OutlineFontSize(display) = dotSize;
    TextPartSteps::PartScalesToEditor(display, false, m_Body.m_VerticalScale, m_Body.m_HorizontalScale);
}
} // namespace ser410
