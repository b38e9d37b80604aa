// The operation-log block and the entry table block of the system settings.
#pragma once

#include "CSettingsBlockWriter.h"

class LargeOptionsSetting;
class OptionsSetting;
class RecordArraySetting;

// Each public method prints one whole block from its own settings record; the private ones add
// rows to the block already begun.
class COperationLogSection : public CSettingsBlockWriter
{
public:
    void PrintOperationLogBlock(LargeOptionsSetting& log);
    void PrintEntryTableBlock(RecordArraySetting& table);

private:
    void PrintItemFlagRows(LargeOptionsSetting& log);
    void PrintWeekRows(LargeOptionsSetting& log);
    void PrintItemNameRows(LargeOptionsSetting& log);
    // limitSwitch counts only if enable is 1, and limitHandle and limitNumber only if both are 1.
    void PrintWatchRows(int enableRow, int switchRow, int numberRow, uint32_t enable, uint32_t handle,
                        uint32_t limitSwitch, uint32_t limitHandle, uint32_t limitNumber);
    void PrintEntry(OptionsSetting& entry, int number);
    void PrintConditionGroup(OptionsSetting& entry, int half);
    // half is 0 for the first condition group and 1 for the second.
    void PrintValueRows(OptionsSetting& entry, int half);
    void PrintTargetRows(OptionsSetting& entry, int half);
};
