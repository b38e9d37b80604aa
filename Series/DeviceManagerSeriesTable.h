// What differs between the series builds of the device manager: the protocol names that switch the
// tag readings on, whether a series has the controller-tag and ROC branches at all, the device
// numbers its registration maps for the maker's own controllers, and the address-number formats its
// definition files may name. The code asks the table.
#pragma once
#include <cstdint>

#include "AddressFormatCodes.h"
#include "MessageRoutes.h"

struct SerializerSeries;

struct DeviceNumberMapping
{
    uint8_t from;
    uint8_t to;
};

struct DeviceManagerSeriesTable
{
    const char* name;
    // Controller tags of "Ethernet/IP(Logix Native Tag)" and ROC tags of "ROC Protocol".
    bool controllerTags;
    bool rocTags;
    const char* controllerTagProtocol;
    const char* rocProtocol;
    // The protocols whose registrations map device numbers: the serial one only with a
    // communication-interface code of 0 or 1, the Ethernet one always.
    const char* mappedSerialProtocol;
    const char* mappedEthernetProtocol;
    const DeviceNumberMapping* mappings;
    int32_t mappingCount;
    // The model codes under which a model change reads the link areas of the transfer format.
    const int32_t* plainModelCodes;
    int32_t plainModelCodeCount;
    const AddressFormatCodes* formatCodes;
    // The program-file text by which the tag editor's update files mark a tag of the panel's
    // internal device; the tag editor's stand-in writes the same.
    const char* internalProgramFileName;
    // The series' numbering of the requests; null: the contract's.
    const MessageRoutes* messages;
    // The address-kind query (1158 of the newest build) takes wParam as a handle first and as a device
    // number when no address has that handle, without asking the project's protocol.
    bool addressKindByHandleFirst;
    // The validation refuses a word address with a trailing index, and a text ending in '.', before
    // parsing (the newest build only).
    bool refusesTextsBeforeParse;
    // The tag editor's device-type item carries the address, the tag and comment texts and a tag kind's
    // number (else only the device and the kind's text).
    bool deviceTypeItemCarriesTexts;
    // An open takes the project's link areas whenever the project manager reports the transfer format:
    // from the project manager's record (set-up 46) or from the transfer file (the older builds); else
    // by the model change and the format version of the project.
    bool openTakesTransferLinkAreas;
    // The current serializer's numbering of the requests the manager sends it, where the series'
    // serializer renumbers or drops them; null: the contract's.
    const SerializerSeries* currentSerializer;
};

// The series' tables (Seva's in its own header).
const DeviceManagerSeriesTable& RaskDeviceManagerSeries();
const DeviceManagerSeriesTable& BraxDeviceManagerSeries();
const DeviceManagerSeriesTable& TavoDeviceManagerSeries();
const DeviceManagerSeriesTable& LobiDeviceManagerSeries();
const DeviceManagerSeriesTable& MivoDeviceManagerSeries();
const DeviceManagerSeriesTable& CimoDeviceManagerSeries();
