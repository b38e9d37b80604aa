// The control numbers of one device-log entry group page by role: both pages are one design, each on
// its own template with its own numbers. Index 0 to 2 of a level table is level 1 to 3.
#pragma once

struct LogEntryGroupControls
{
    int enable;
    int address;
    int addressBrowse;
    int dataLength;
    int levels;
    int further[2]; // enabled with the group; 0 where a page has fewer
    int constants;
    int valueAddresses;
    int levelsLabel;
    int useLevel[3]; // level 2 and 3 only: useLevel[0] is 0
    int levelLabel[3];
    int value[3];
    int spin[3];
    int valueAddress[3];
    int valueBrowse[3];
    int levelAddress[3];
    int levelBrowse[3];
};
