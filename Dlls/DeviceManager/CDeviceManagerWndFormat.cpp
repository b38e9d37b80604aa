// Writing address texts: the two formatters, the compact form, the step of a text, bracketed tag names,
// and the grouped display notation both ways.
#include "CDeviceManagerWnd.h"

#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DisplayRulesReceiver.h"
#include "MessageParam.h"

namespace
{
CString DecimalText(const CString& digits)
{
    CString text;
    text.Format("%d", atoi(digits));
    return text;
}

int CountOf(const CString& text, char c)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += text[i] == c ? 1 : 0;
    return count;
}
} // namespace

int CDeviceManagerWnd::FormatAddress(const DeviceAddress& address, CString& text, bool substituteTags)
{
    RefreshUserSettings();
    CString rocText;
    bool rocFound = false;
    for (AddressHandle handle : m_registry.Matches(address))
    {
        const DeviceAddress& entry = *m_registry.Find(handle);
        if (entry.m_StationNumber != address.m_StationNumber)
            continue;
        if (address.m_AddressKind == 3 && m_RocAddressTexts.Lookup(handle, rocText))
        {
            rocFound = true;
            break;
        }
        CString name;
        if (!substituteTags || !m_TagNames.Lookup(handle, name))
            continue;
        if (!name.IsEmpty())
        {
            text = name;
            return 1;
        }
        if (entry.m_Foreign == 1)
        {
            text.Empty();
            return 0;
        }
    }
    const CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    if (device == nullptr)
    {
        if (m_settings.m_Notation == 1)
            ToDisplayNotation(text);
        return 0;
    }
    CString name = device->m_Symbol;
    if (device->m_Kind == DEVICE_KIND_LOGIX_TAG)
        name = m_tags->ControllerTagName(address, substituteTags);
    else if (device->m_Kind == DEVICE_KIND_ROC)
        name = rocText;
    text = m_formatter.Format(address, *device, name, substituteTags && rocFound);
    const bool stationless = m_settings.m_StationMode == 1 && IsStationlessDevice(address.m_DeviceNumber);
    if (m_settings.m_Notation == 1 && !stationless)
        ToDisplayNotation(text);
    return 1;
}

LRESULT CDeviceManagerWnd::OnFormatAddress(WPARAM wParam, LPARAM lParam)
{
    const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
    auto* text = ParamAs<CString>(lParam);
    return address && text ? FormatAddress(*address, *text, true) : 0;
}

LRESULT CDeviceManagerWnd::OnFormatAddressText(WPARAM wParam, LPARAM lParam)
{
    const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
    auto* text = ParamAs<CString>(lParam);
    return address && text ? FormatAddress(*address, *text, false) : 0;
}

LRESULT CDeviceManagerWnd::OnFormatAddressCompact(WPARAM wParam, LPARAM lParam)
{
    const DeviceAddress* address = m_registry.Find(static_cast<AddressHandle>(wParam));
    const CDevice* device = address ? m_Devices.Find(address->m_DeviceNumber) : nullptr;
    auto* text = ParamAs<CString>(lParam);
    if (device == nullptr || text == nullptr)
        return 0;
    *text = m_formatter.FormatCompact(*address, *device);
    return 1;
}

LRESULT CDeviceManagerWnd::OnNextAddressText(WPARAM, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    if (text == nullptr)
        return 0;
    AddressTextRequest request;
    request.m_AddressText = *text;
    if (m_parser.Parse(request) != 1)
        return 0;
    if (SendOwn(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&request.m_Address)) == 0)
        return 0;
    return FormatAddress(request.m_Address, *text, false);
}

LRESULT CDeviceManagerWnd::OnResolveBracketedTags(WPARAM, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    if (text == nullptr)
        return 0;
    const CString source = *text;
    CString result = source;
    for (int at = 0; at < source.GetLength(); ++at)
    {
        if (source[at] == '/' && source[at + 1] == '/')
        {
            const int end = source.Find('\n', at);
            if (end < 0)
                break;
            at = end;
            continue;
        }
        if (source[at] != '[' || source[at + 1] == '[')
            continue;
        const int close = source.Find(']', at + 1);
        if (close < 0)
            break;
        const CString name = source.Mid(at + 1, close - at - 1);
        at = close;
        int32_t exists = 0;
        if (name.IsEmpty() || SendOwn(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&exists),
                                          reinterpret_cast<LPARAM>(&name)) == 0)
            continue;
        for (POSITION position = m_TagNames.GetStartPosition(); position;)
        {
            AddressHandle handle = 0;
            CString tagName;
            m_TagNames.GetNextAssoc(position, handle, tagName);
            const DeviceAddress* registered = tagName.Compare(name) == 0 ? m_registry.Find(handle) : nullptr;
            CString addressText;
            if (registered == nullptr || FormatAddress(*registered, addressText, false) != 1)
                continue;
            const CString wanted = "[" + name + "]";
            const CString replacement = "[" + addressText + "]";
            for (int found = result.Find(wanted); found >= 0;
                 found = result.Find(wanted, found + replacement.GetLength()))
            {
                result.Delete(found, wanted.GetLength());
                result.Insert(found, replacement);
            }
        }
    }
    *text = result;
    return 1;
}

// Display notation

const DisplayRule* CDeviceManagerWnd::DisplayRuleOf(const CDevice& device) const
{
    auto found = m_DisplayRules.find(std::string(device.m_ExtraText));
    return found == m_DisplayRules.end() ? nullptr : &found->second;
}

// Both notations start alike: the text split at the separators, its device with a display rule (null
// when the text names none, or a device without one or without stations).
const DisplayRule* CDeviceManagerWnd::DisplayTextParts(const CString& text, const char* separators,
                                                       CStringArray& parts, const CDevice*& device) const
{
    if (text.IsEmpty())
        return nullptr;
    AddressParser::Split(text, separators, parts);
    const int first = m_settings.m_StationMode != 0 ? 1 : 0;
    if (parts.GetSize() < first + 2)
        return nullptr;
    const int area = m_parser.FindArea(parts[first]);
    if (area < 0 || IsStationlessDevice(area))
        return nullptr;
    device = m_Devices.Find(area);
    return device ? DisplayRuleOf(*device) : nullptr;
}

bool CDeviceManagerWnd::ToDisplayNotation(CString& text)
{
    CStringArray parts;
    const CDevice* device = nullptr;
    const DisplayRule* rule = DisplayTextParts(text, " -:.", parts, device);
    if (rule == nullptr)
        return false;
    const bool stations = m_settings.m_StationMode != 0;
    const int first = stations ? 1 : 0;
    CString digits = parts[first + 1];
    while (digits.GetLength() < static_cast<int>(device->m_DigitCount))
        digits.Insert(0, '0');
    auto takeFromEnd = [&digits](int width)
    {
        const int count = width < digits.GetLength() ? width : digits.GetLength();
        const CString taken = digits.Right(count);
        digits = digits.Left(digits.GetLength() - count);
        return taken;
    };
    const DisplayPart* groups = rule->m_Parts.data();
    CString g2, g3, g4;
    if (groups[3].m_Present)
        g4 = DecimalText(takeFromEnd(groups[3].m_Width));
    if (groups[2].m_Present)
    {
        CString taken =
            digits.Right(groups[2].m_Width < digits.GetLength() ? groups[2].m_Width : digits.GetLength());
        while (!taken.IsEmpty() && (atoi(taken) < groups[2].m_ValueA || atoi(taken) > groups[2].m_ValueB))
            taken = taken.Mid(1);
        digits = digits.Left(digits.GetLength() - taken.GetLength());
        g3 = DecimalText(taken);
    }
    if (groups[1].m_Present)
        g2 = DecimalText(takeFromEnd(groups[1].m_Width));
    CString number = DecimalText(digits);
    const char* separators = reinterpret_cast<const char*>(rule->m_Separators.data());
    if (groups[1].m_Present)
        number += CString(separators[0]) + g2;
    if (groups[2].m_Present && groups[3].m_Present)
        number += CString(separators[1]) + g3 + CString(separators[2]) + g4;
    else if (groups[2].m_Present)
        number += CString(separators[1]) + g3;
    else if (groups[3].m_Present)
        number += CString(separators[1]) + g4;
    if (parts.GetSize() > first + 2)
        number += CString(m_settings.m_BitSeparatorMode == 1 ? '-' : '.') + parts[first + 2];
    text = (stations ? parts[0] + ":" : CString()) + parts[first] + " " + number;
    return true;
}

bool CDeviceManagerWnd::FromDisplayNotation(CString& text)
{
    CStringArray parts;
    const CDevice* device = nullptr;
    const DisplayRule* rule = DisplayTextParts(text, " -:_/.", parts, device);
    if (rule == nullptr)
        return false;
    const bool stations = m_settings.m_StationMode != 0;
    const int first = stations ? 1 : 0;
    const DisplayPart* groups = rule->m_Parts.data();
    CString g[4];
    CString bit;
    int next = first + 1;
    g[0] = parts[next++];
    for (int group = 1; group < 4 && next < parts.GetSize(); ++group)
    {
        if (groups[group].m_Present)
            g[group] = parts[next++];
    }
    if (next < parts.GetSize())
        bit = parts[next++];
    if (next < parts.GetSize())
        return false;
    // The shape: the text as it would be written from its parts with the rule's separators.
    CString shape = text;
    if (stations)
        shape = shape.Mid(shape.Find(':') + 1);
    shape.Trim(" ");
    const CString& name = parts[first];
    if (shape.Left(name.GetLength()).CompareNoCase(name) != 0)
        return false;
    CString rest = shape.Mid(name.GetLength());
    int spaces = 0;
    while (rest[spaces] == ' ')
        ++spaces;
    if (spaces == 0)
        return false;
    rest = rest.Mid(spaces);
    const char* separators = reinterpret_cast<const char*>(rule->m_Separators.data());
    CString expected = g[0];
    if (groups[1].m_Present && !g[1].IsEmpty())
        expected += CString(separators[0]) + g[1];
    if (groups[2].m_Present && groups[3].m_Present && !g[2].IsEmpty() && !g[3].IsEmpty())
        expected += CString(separators[1]) + g[2] + CString(separators[2]) + g[3];
    else if (groups[2].m_Present && !g[2].IsEmpty())
        expected += CString(separators[1]) + g[2];
    else if (groups[3].m_Present && !g[3].IsEmpty())
        expected += CString(separators[1]) + g[3];
    if (!bit.IsEmpty())
    {
        const char typedSeparator = rest[expected.GetLength()];
        expected += CString(typedSeparator == '.' ? '.' : '-') + bit;
    }
    if (rest.Compare(expected) != 0)
        return false;
    for (char c : {'-', ':', '_', '/'})
    {
        if (CountOf(shape, c) > 1)
            return false;
    }
    for (int group = 0; group < 4; ++group)
    {
        const bool checked = group < 2 ? groups[group].m_Present || group == 0 : groups[group].m_Present;
        if (checked && !g[group].IsEmpty() &&
            (atoi(g[group]) < groups[group].m_ValueA || atoi(g[group]) > groups[group].m_ValueB))
            return false;
    }
    for (int group = 1; group <= 2; ++group)
    {
        while (!g[group].IsEmpty() && g[group].GetLength() < groups[group].m_Width)
            g[group].Insert(0, '0');
    }
    CString result = (stations ? parts[0] + ":" : CString()) + name + " " + g[0] + g[1] + g[2] + g[3];
    if (!bit.IsEmpty())
        result += "-" + bit;
    text = result;
    return true;
}

LRESULT CDeviceManagerWnd::OnToDisplayNotation(WPARAM, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    return text && ToDisplayNotation(*text) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnFromDisplayNotation(WPARAM, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    return text && FromDisplayNotation(*text) ? 1 : 0;
}

// A null object gets 0: there is nothing to hand the table to.
LRESULT CDeviceManagerWnd::OnGetDisplayRules(WPARAM, LPARAM lParam)
{
    auto* receiver = reinterpret_cast<DisplayRulesReceiver*>(lParam);
    if (receiver == nullptr)
        return 0;
    receiver->TakeDisplayRules(m_DisplayRules);
    return 1;
}
