// What the project report asks the database about a host protocol: its description, whether it has
// an O/I link, the controller text, the labels and number bases of its parameters, whether it has an
// option, the labels of its station parameters; and the names of the link devices. Each answer is 1
// with the value filled, or 0 with nothing filled for an unknown protocol or a null pointer.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CStringArray;
class ProjectSettings;

class ProtocolReportTable
{
public:
    static LRESULT GetProtocolText(const CString* protocol, CString* text);
    // Sets the int to 0 when the protocol has no O/I link, leaves it as it is otherwise.
    static LRESULT QueryOiLink(const CString* protocol, int32_t* hasLink);
    static LRESULT GetControllerText(const CString* protocol, CString* text);
    static LRESULT GetParameterLabels(const CString* protocol, CStringArray* labels);
    // In: the parameter number 1 to 3; out: its radix 8, 10 or 16. 0 for a parameter the protocol lacks.
    static LRESULT GetParameterRadix(const CString* protocol, uint8_t* parameter);
    static LRESULT HasOption(const CString* protocol, int32_t* hasOption);
    // In: the item number 1 to 4 in decimal; out: the item's default text (its label's part after the
    // second comma, empty without one). 0 for an unknown protocol or item.
    static LRESULT GetItemDefaultText(const CString* protocol, CString* text);
    // The system page's kind of the host type (2 native tags; 6, 9 and 10 links without operation
    // control; others plain).
    static LRESULT GetHostKind(const CString* protocol, int32_t* kind);
    // The host interface driver page: the protocol's class and number, which parameters it uses (the
    // record's parameter words 1 for a used one), the station range of its network.
    static LRESULT GetProtocolClass(const CString* protocol, uint8_t* value);
    static LRESULT GetProtocolNumber(const CString* protocol, uint8_t* value);
    static LRESULT FillParameterUse(const CString* protocol, ProjectSettings* record);
    static LRESULT FillStationRange(const CString* protocol, ProjectSettings* record);
    static LRESULT GetStationLabels(const CString* protocol, CStringArray* labels);
    static LRESULT GetLinkDeviceNames(CStringArray* names);
};
