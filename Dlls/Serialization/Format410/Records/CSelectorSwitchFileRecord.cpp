/*
 * Fits the inherited selector switch to the stored bytes of format 4.10. ClearConstantBytes runs
 * at construction, when the profile defaults are taken and after a conversion from the editor,
 * since each of these can start from inherited values.
 */
#include "Format410/Records/CSelectorSwitchFileRecord.h"

namespace ser410
{
namespace
{
constexpr uint16_t kLabelTop = 3;
constexpr uint32_t kHighestMiddleTextMode = 6;
constexpr int kPositionAddressKind = 4;
const CSelectorSwitchFileRecord::CsvForm kCsvForm = {kPositionAddressKind, kHighestMiddleTextMode};
} // namespace

// A new record's state blocks hold the label's top 0 and the magnification codes 1, 1; the conversion
// places every label at top 3.
CSelectorSwitchFileRecord::CSelectorSwitchFileRecord()
{
    ClearConstantBytes();
    for (SelectorPositionBlock& state : m_Positions)
    {
        state.m_TextTop = 0;
        state.m_Alignment = {1, 1};
    }
}

void CSelectorSwitchFileRecord::TakeProfileDefaults()
{
    ClearConstantBytes();
    // Without the series' text settings the labels keep the codes they already have, 1 and 1 from
    // the constructor.
    if (!TextPartSteps::KeepsSeriesTextSettings(*this))
        return;
    for (SelectorPositionBlock& state : m_Positions)
        state.m_Alignment = {0, 0};
}

void CSelectorSwitchFileRecord::ClearConstantBytes()
{
    ClearDesignOnes(m_Levers);
    m_Options.m_Reserved1 = 0;
}

void CSelectorSwitchFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CSelectorSwitchFileRecord::FromEditorObject(editorRecord);
    // Must follow the inherited conversion, so that whatever it left in these bytes and in the
    // label tops is overwritten.
    ClearConstantBytes();
    for (SelectorPositionBlock& state : m_Positions)
        state.m_TextTop = kLabelTop;
}

const CSelectorSwitchFileRecord::CsvForm& CSelectorSwitchFileRecord::GetCsvForm() const
{
    return kCsvForm;
}
} // namespace ser410
