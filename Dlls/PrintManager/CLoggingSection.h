// The data-logging block of the system settings: one group of rows per logging entry, with its
// sampling, triggers, limits, sub-items and memory-card storage.
#pragma once

#include "CSettingsBlockWriter.h"

class LogSettings;
class LogSettingsTable;

class CLoggingSection : public CSettingsBlockWriter
{
public:
    // `cardFolders`: the series' memory card page names each output's folder and its trigger's
    // address; otherwise it has the trigger alone.
    explicit CLoggingSection(bool cardFolders = false) : m_cardFolders(cardFolders) {}

    void PrintLoggingBlock(LogSettingsTable& logging);

private:
    void PrintEntry(const LogSettings& entry, int number);
    void PrintTriggerRows(const LogSettings& entry);
    void PrintLimitRows(uint32_t limitSwitch, uint32_t number, uint32_t handle, int switchRow, int numberRow);
    void PrintSubItems(const LogSettings& entry);
    void PrintStorageRows(const LogSettings& entry);
    void PrintNameRows(const LogSettings& entry);
    void PrintCardOutputRows(const LogSettings& entry, const CString& trigger);

    bool m_cardFolders;
};
