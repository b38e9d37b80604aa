// The editor's fields of the multi lamp and of its states under the names the record gives them. The
// screen objects read the same words: a state keeps its design, its two colours and pattern, its
// option, its message number, its text, its text colour and its font in that order.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/MultiLampRecord.h"

namespace MultiLampEditorFields
{
inline MultiLampRecord& AsMultiLamp(const ScreenObjectRecord& r)
{
    return const_cast<MultiLampRecord&>(static_cast<const MultiLampRecord&>(r));
}

// The lamp.
inline uint16_t& StateCountWord(MultiLampRecord& r) { return r.m_StateCount; }
inline uint32_t& MonitorAddressHandle(MultiLampRecord& r) { return r.m_MonitoredAddress; }
inline uint32_t& TextSource(MultiLampRecord& r) { return r.PartsRecord::m_TextSource; } // 1: message numbers
inline uint32_t& TextColour(MultiLampRecord& r) { return r.m_ButtonColour; }
inline uint8_t& TextSize(MultiLampRecord& r) { return r.PartsRecord::m_TextSize; } // the sized fonts
inline uint32_t& FirstScaleCode(MultiLampRecord& r) { return r.HeightScale(); }
inline uint32_t& SecondScaleCode(MultiLampRecord& r) { return r.WidthScale(); }
inline uint32_t& HorizontalAlignment(MultiLampRecord& r) { return r.m_HorizontalAlignment; }
inline uint32_t& VerticalAlignment(MultiLampRecord& r) { return r.m_VerticalAlignment; }
inline uint32_t& TextFontNumber(MultiLampRecord& r) { return r.PanelFontNumber(); }
inline uint32_t& LabelFontFlag(MultiLampRecord& r) { return r.SystemFontFlag(); }
inline FontRecord& TextFont(MultiLampRecord& r) { return r.m_SecondFont; }
inline SIZE& RenderedExtent(MultiLampRecord& r) { return r.m_ButtonSize; }
// The general design's first colour block (the words the representation manager takes for the ON
// layer; a state's design colours go through the OFF layer's words).
inline uint32_t& DesignFirstColour(MultiLampRecord& r) { return r.SecondFillForeground(); }
inline uint32_t& DesignSecondColour(MultiLampRecord& r) { return r.SecondFillBackground(); }
inline uint32_t& DesignPattern(MultiLampRecord& r) { return r.SecondFillPattern(); }

// A state.
inline uint32_t& StateDesign(LampStateRecord& s) { return s.DesignNumber(); } // or the picture
inline uint32_t& StateOption(LampStateRecord& s) { return s.m_StateFlag; }
inline uint32_t& StateTextNumber(LampStateRecord& s) { return s.m_MessageNumber; }
inline CString& StateText(LampStateRecord& s) { return s.m_Text; }
inline uint32_t& StateTextColour(LampStateRecord& s) { return s.m_Colour3; }
inline uint32_t& StateCharacterSpacing(LampStateRecord& s) { return s.m_FontValue1; }
inline uint32_t& StateLineSpacing(LampStateRecord& s) { return s.m_FontValue2; }
inline CString& StateFaceName(LampStateRecord& s) { return s.m_StyleName; }
} // namespace MultiLampEditorFields
