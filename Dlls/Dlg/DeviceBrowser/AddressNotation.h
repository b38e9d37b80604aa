// The alternate notation of controller areas whose definition file gives them a display rule, as the
// device browser and the address change dialog show and take address numbers: the rules copied from
// the device manager, the address field's width, the address entry dialog (code 112) and the
// conversions of an address number both ways (the device manager rewrites the composed text, the
// caller gets the number back).
#pragma once

#include "CString.h"
#include "Records/Devices/DisplayRule.h"

class DeviceListEntry;

class AddressNotation
{
public:
    // The panel's own areas (112 to 127, from 240) always keep the plain notation.
    static bool IsControllerDevice(int device);

    // Takes a copy of the open definition file's rules (the device manager's table is its own).
    void LoadRules();
    const DisplayRule* RuleOf(const DeviceListEntry& area) const;

    // Characters of the area's address field: the hexadecimal digits of its highest address and, in
    // the alternate notation of an area with a rule, one per separator the rule can add. 0 when the
    // device manager knows no limit for the area.
    int FieldWidth(const DeviceListEntry& area, bool alternate) const;

    // Has the address entry dialog compose the number in the area's rule; the number comes back
    // whatever the dialog answers. False, with nothing opened, for an area without a rule.
    bool RunEntryDialog(const DeviceListEntry& area, bool stationUsed, const CString& stationText,
                        CString& number) const;

    // The plain hexadecimal number (and bit, empty for none) as the alternate notation shows it; a text
    // the device manager does not rewrite comes back as it was. stationUsed: the device manager's texts
    // lead with a station (any one: the notation of a number does not depend on it).
    CString Shown(bool stationUsed, const DeviceListEntry& area, const CString& number, const CString& bit) const;

    // The typed number (and bit) back in the plain form; false for an empty number or one the device
    // manager refuses. An area without a rule has no other notation: its number is already plain.
    bool ToPlain(bool stationUsed, const DeviceListEntry& area, const CString& number, const CString& bit,
                 CString& plainNumber, CString& plainBit) const;

private:
    DisplayRuleTable m_rules;
};
