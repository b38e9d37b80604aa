// The panel's communication ports as the project database offers them: the port template (each port of
// its kind with the functions it allows, in order of preference), the host protocol's list mode and
// sub-mode, and the serial values SERIAL1 offers for the host protocol. Every model has the same ports,
// and the Seva models the three network channels besides.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/OwnedRecordArray.h"

class PortTemplateTable
{
public:
    // Appends one new port per template row that the model has; 0 for a null list.
    static LRESULT FillPortTemplate(OwnedRecordArray* ports, int32_t model);
    // modes[0] the list mode, modes[1] the sub-mode; 0 and nothing written for an unknown protocol.
    static LRESULT GetPortListModes(const CString* protocol, uint8_t* modes);
    // The SERIAL1 port's offered block and offered choices; 0 for an unknown protocol or another port.
    static LRESULT FillOfferedValues(const CString* protocol, LinkSetting* port);
};
