// The panel option blocks of the system settings that follow the port block: the host parameters, the
// O/I link, the system options, the printer, the memory card, the user protocols, the compatibility
// options and the link registers of the link device.
#pragma once

#include "CSettingsBlockWriter.h"

class ProjectSettings;

class CPanelOptionsSection : public CSettingsBlockWriter
{
public:
    void PrintHostParameterBlock(ProjectSettings& settings);
    void PrintOiLinkBlock(ProjectSettings& settings);
    void PrintSystemBlock(ProjectSettings& settings);
    void PrintPrinterBlock(ProjectSettings& settings);
    void PrintMemoryCardBlock(ProjectSettings& settings);
    void PrintUserProtocolBlock(ProjectSettings& settings);
    void PrintCompatibilityBlock(ProjectSettings& settings);
    void PrintLinkRegisterBlock(ProjectSettings& settings);

    // "108n" for slave n, text 107 for the master (0), text 108 alone for any other number.
    static CString OiLinkNumberText(uint32_t number);
    // The selected slaves as "108n" items joined with ", ".
    static CString SlaveListText(ProjectSettings& settings);

private:
    void PrintSystemOptionRows(ProjectSettings& settings);
    void PrintExtendedSystemRows(ProjectSettings& settings);
    void PrintSerialLinkModeRow(ProjectSettings& settings);
    CString LinkRegisterList(ProjectSettings& settings);
};
