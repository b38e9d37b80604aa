// The tags of a project between the device manager and the project folder: loaded from "Device.dat"
// when an earlier format left one, otherwise from the tag files (the plain or host files of the
// controllers and the internal device's ".Qen.tag"); written into the tag files; and one device's
// entry rewritten in the host files of the native-tag link.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

class AddressUseRecord;
class ProjectSettings;

// TagFileKind
constexpr int32_t TAG_FILE_PLAIN = 0;
constexpr int32_t TAG_FILE_INTERNAL_DEVICE = 1;
constexpr int32_t TAG_FILE_LOGIX_HOSTS = 2;
constexpr int32_t TAG_FILE_ROC_HOSTS = 3;

// What a format keeps in its project folder. The later format may hold a controller's tags in the host
// files of a tag link, appends the tags of "Device.dat" to the list given, writes the sound and device
// item uses with their own screen types and pads an address name's number to the device's digits.
// Format 4.10 knows only the plain tag file, its "Device.dat" is the whole list, and it writes every use
// and address name as it stands.
struct DeviceFilesFormat
{
    bool hostLinkFiles = true;
    bool deviceDatIsWholeList = false;
    bool soundAndItemUses = true;
    bool paddedAddressNames = true;
    // "Device.dat" stands in the folder the request gives (an empty one reads nothing), else in the
    // project manager's (none given reads nothing); the later formats take the project manager's alone.
    bool deviceDatInGivenFolder = false;
    // The host files of the native-tag link; a format with host files but without this link (4.50)
    // keeps such a project's tags in the plain tag file, as a plain protocol's.
    bool nativeTagLink = true;
    // The project's tags are "Device.dat" alone, written from one list and packed by itself.
    bool deviceDatOnly = false;
    // "Device.dat" keeps a tag's address as the triple of device, address in hexadecimal and bit, with
    // no station (else station, device, address and bit in decimal).
    bool deviceDatAddressTriple = false;
};

class DeviceTagFiles
{
public:
    // The later format's files, and format 4.10's: plain files only, "Device.dat" the whole list, no
    // sound or item uses and address names as they stand.
    static const DeviceFilesFormat kFormat470;
    static const DeviceFilesFormat kFormat410;
    // Format 4.50's: the later format's without the native-tag link.
    static const DeviceFilesFormat kFormat450;
    // Format 3.30's: format 4.10's with "Device.dat" in the given folder.
    static const DeviceFilesFormat kFormat330;
    // Format 2.70's: format 4.10's reading, its tags written to "Device.dat" alone.
    static const DeviceFilesFormat kFormat270;
    // Format 2.60's: format 2.70's with the address triple.
    static const DeviceFilesFormat kFormat260;

    // The free space of the volume is asked before the plain tag files are written (a volume of its own
    // in tests).
    explicit DeviceTagFiles(const DeviceFilesFormat& format = kFormat470,
                            const IFreeSpaceQuery& freeSpace = SystemFreeSpaceQuery::Instance());

    // The kind of the project's tag files this format writes.
    int32_t KindToWrite(const ProjectSettings& settings) const;

    // The kind of the project's tag files for writing and for loading.
    static int32_t WritingKind(const ProjectSettings& settings);
    static int32_t LoadingKind(const ProjectSettings& settings);

    // 1 with the tags appended to the list; 0 when the project folder is unknown or a file is refused.
    LRESULT LoadDevices(const CString* basePath, DeviceFileRecord& list);
    // The project's file and the internal device's, from the list given or the device manager's; 1
    // when both were written, 0 when a list or a name was missing or a file could not be written. A
    // format of "Device.dat" alone writes it into the folder given or the project's, from the list
    // given or the device manager's whole list.
    LRESULT WriteTagFiles(const CString* folder, DeviceFileRecord* list);
    // The rebuild's: the tag files of folder + name of a project of that record from the two lists
    // given (the project's tags of its writing kind and the internal device's); 1 when both were written.
    // An empty list leaves a file that is there as it is. A format of "Device.dat" alone writes the
    // project's tags there.
    LRESULT WriteTagFilesOf(const CString& folder, const CString& name, const ProjectSettings& settings,
                            const DeviceFileRecord& projectTags, const DeviceFileRecord& internalTags);
    // The rebuild's: the tags the tag files of folder + name hold, appended to the two lists (the
    // plain tag file's only when the record's writing kind is the plain one; the folder's "Device.dat"
    // to the project's in a format of that file alone); FALSE when a file was refused, its tags not
    // taken.
    BOOL ReadTagFilesOf(const CString& folder, const CString& name, const ProjectSettings& settings,
                        DeviceFileRecord& projectTags, DeviceFileRecord& internalTags);
    // 1 when the device was written, or when nothing needed writing; 0 when the writing or the
    // project-name request failed.
    LRESULT UpdateLogixDevice(const AddressUseRecord* device, LPARAM flag);

    // The plain tag file's suffix among the folder's "*.tag" files: the part after the project name
    // of the last that is no internal device's file; empty when there is none.
    static CString FindTagFileSuffix(const CString& folder, const CString& projectName);
    // The name of the plain tag file of a project: its name and the suffix the hub gives (none in a
    // format whose plain tag file bears the project's name alone).
    static CString PlainTagFileName(const CString& projectName);

private:
    // The kind a project's kind becomes in this format's files.
    int32_t KnownKind(int32_t kind) const;
    BOOL ReadPlainTagFile(const CString& path, int32_t kind);
    BOOL ReadHostFiles(const CString& basePath, int32_t kind);
    BOOL WritePlainTagFile(const CString& path, const DeviceFileRecord& tags);
    BOOL WriteHostTagFiles(const CString& basePath, int32_t kind, const DeviceFileRecord& tags);
    LRESULT WriteDeviceDat(const CString* folderGiven, DeviceFileRecord* list);
    // The name a tag takes from its address when the project names tags so.
    static bool NamesTagsByAddress();
    CString NameFromAddress(const AddressUseRecord& tag) const;

    DeviceFilesFormat m_format;
    const IFreeSpaceQuery* m_freeSpace;
    int32_t m_stationFlag = 0;
    int32_t m_secondValue = 0;
    DeviceFileRecord* m_devices = nullptr;
    CString m_path;
};
