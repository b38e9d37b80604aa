// A button numbered as a screen's first, with two labels in Arial in a Windows font (the first "Run" at
// height 20, the second "Stop" and "now" at height 13), rendered, its label parts counted as a save
// counts them: the padded text, the image with its 32 bytes of header and metrics, the padded face name.
#pragma once
#include <cstdint>
#include <cstring>

#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

namespace RenderedLabelButton
{
constexpr uint8_t kWindowsFontKind = 16; // the kind while no font manager names another

inline void RenderTwoLabels(CButtonFileRecord& button)
{
    button.ResetObjectNumbers();
    button.AssignObjectNumber();
    button.m_LabelFontValid = 1;
    button.m_ButtonLabelBlock.m_FontKind = kWindowsFontKind;
    button.m_Label1Text = "Run";
    button.m_Label2Text = "Stop\nnow";
    button.m_Label1Font.m_LogFont.lfHeight = -20;
    button.m_Label2Font.m_LogFont.lfHeight = -13;
    strcpy(button.m_Label1Font.m_LogFont.lfFaceName, "Arial");
    strcpy(button.m_Label2Font.m_LogFont.lfFaceName, "Arial");
    button.RenderLabels();
    auto part = [](const CString& text, int32_t length, const CString& face)
    { return static_cast<uint16_t>(CPartFileRecord::PaddedSize(text) + length + 32 + CPartFileRecord::PaddedSize(face)); };
    button.m_ButtonLabelBlock.m_Label1Size = part(button.m_Label1Text, button.m_Label1DataLength, button.m_Label1FaceName);
    button.m_ButtonLabelBlock.m_Label2Size = part(button.m_Label2Text, button.m_Label2DataLength, button.m_Label2FaceName);
}
} // namespace RenderedLabelButton
