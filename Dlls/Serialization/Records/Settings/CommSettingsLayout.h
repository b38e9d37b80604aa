// What a format's communication settings file holds, a row of the format's profile: the port entries
// it stores, the layout of its network block, whether its port and printer records are the short ones
// of an older model's file, the codes its records convert, which projects' files are read in an older
// model's layout and the rules of the port records' apply step. A null or 0 member keeps the record's
// own (the current format's) choice.
#pragma once
#include <cstdint>

#include "Records/Settings/CCommSettingsDirectory.h"

struct ConditionCodeTable;
struct DeviceDataCodes;
struct NetworkBlockLayout;

struct CommSettingsLayout
{
    // 0: the entries the project's model holds; else always this many, loaded and stored.
    int32_t fixedEntryCount;
    const NetworkBlockLayout* network;
    bool shortPortRecords;   // the Ethernet port and the printer block of an older model's file
    int32_t serial2Codes;    // the codes the second serial line converts; its others stay as held
    int32_t lastPrinterType; // the printer block's first code runs from 1 to this one
    const ConditionCodeTable* conditionCodes; // the user communication's trigger condition kinds
    const DeviceDataCodes* deviceDataCodes;   // the user communication's device-data formats
    bool versionDropsLeadingZeros;            // the user communication's version text
    // The user communication's hex-data item reports its bytes padded to the word past them, which
    // one byte of the command holds.
    bool hexDataPadded;
    // Which projects' files a read takes in the six-port layout of an older model; none: format 4.70's.
    const CCommSettingsDirectory::OlderModelRule* olderModels = nullptr;
    // The apply step of the port records after a read: the second serial line sets the shared port flag
    // for the O/I link uses as the first does; a repair-marked kind-6 port takes the printer use; the
    // further ports 7 to 9 hand the project their use besides their value; the Ethernet record exchanges
    // its addresses and on-flag alone.
    bool serial2SharesPort = true;
    bool repairedExtraPortPrints = true;
    bool linkPortsGiveUse = false;
    bool ethernetAddressesOnly = false;
    // Format 2.70: the directory's compact entries and no record of use 256; whether the file holds the
    // user-communication records; the first serial line's codes converted (0: all six); whether the
    // Ethernet record exchanges its on-flag besides its addresses (the directory then carries it alone).
    bool compactDirectory = false;
    bool userCommRecords = true;
    int32_t serial1Codes = 0;
    bool ethernetOnFlagExchanged = true;
    // The fourth fixed settings record, the address table of use 256 (format 3.10: none; the types 16,
    // 32 and 64 then take the records from the fourth on).
    bool addressTableRecord = true;
    // Format 2.70: the user-communication records' header holds the length and a 32-bit value without a
    // version, as the format's template files do; and a file may end after the fixed settings records
    // (a save that kept none): it then reads without them, the project's user communications unchanged.
    bool userCommHeaderHoldsVersion = true;
    bool userCommRecordsOptional = false;
    // Format 4.20: the printer block's first code is this one, stored and read back whatever the
    // settings or the file hold (0: the settings' code in the block's range).
    int32_t fixedPrinterType = 0;
    // The serial lines' highest baud-rate code (format 2.70: 8, 115200; a higher code reads as no rate).
    uint8_t highestBaudCode = 9;
    // Format 4.10: the O/I link port of no use (type 0) sets the shared port flag as its uses 2 and 4 do.
    bool oiLinkOfNoUseSharesPort = false;
    // Which value of the network port's entry (1 to 10) is its in-use flag, the directory entry's byte 3.
    int ethernetInUseValue = 5;
    // Format 2.90: the compact entry's first byte is the file's port code (the full entry's), not the kind.
    bool compactPortCodes = false;
    // The older formats (4.10 down to 2.70): an entry's second offset is the data end of its use, the
    // ports' and the first k settings records' bytes, also where the file holds exactly k records; the
    // current format's is the offset of record k, 0 without it.
    bool settingsOffsetIsDataEnd = false;
    // Format 4.10 (with 4.20 and 3.30): a file that ends before its layout does still reads, the values
    // it lacks keeping their initial ones, and is applied; elsewhere such a file is refused whole.
    bool shortFileApplied = false;
};
