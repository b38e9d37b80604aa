// The image of one user-protocol file: the command heads, the info block with the flag byte and the
// format version, the padded name and the command bodies, in the layout the communication settings
// file also uses for a user protocol (CUserCommFileRecord, which it wraps). It builds from and
// converts into a CommInterfaceSetting, reads and writes whole files, and reads only the header part
// where the name or the version is wanted.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/Settings/CUserCommFileRecord.h"

class CommInterfaceSetting;

// Whether a protocol file's header holds the format version after its value (format 2.70's does not).
enum class ProtocolHeader
{
    WithVersion,
    ValueOnly,
};

class UserProtocolFile
{
public:
    // construction: an empty image (no commands, flag byte 5)
    explicit UserProtocolFile(ProtocolHeader header = ProtocolHeader::WithVersion)
    {
        m_image.m_HeaderHoldsVersion = header == ProtocolHeader::WithVersion;
    }
    // An image whose device-data sub-commands use the codes of a file format.
    explicit UserProtocolFile(const DeviceDataCodes& codes, const SerializerSeries* addressSeries = nullptr,
                              ProtocolHeader header = ProtocolHeader::WithVersion)
        : UserProtocolFile(header)
    {
        m_image.m_DeviceDataCodes = &codes;
        m_image.m_AddressSeries = addressSeries;
    }
    UserProtocolFile(const UserProtocolFile&) = delete;
    UserProtocolFile& operator=(const UserProtocolFile&) = delete;

    // operations
    // 0 for a null setting or a command without data.
    int BuildFrom(const CommInterfaceSetting* setting);
    // The whole file; 0 after a format error, a file error is passed on.
    int Serialize(CArchive& ar);
    // H, the heads, the info block and the name, without the command data.
    void SerializeHeaderPart(CArchive& ar);
    int ConvertTo(CommInterfaceSetting* setting) const;
    // Writes the image whole (an old file stays until the new one is complete); 0 when it cannot or
    // the last build failed.
    int Save(const CString& path);
    // 0 for a missing, damaged or short file.
    int Load(const CString& path);
    // The version of a protocol file into versionText; a missing file is shown (text 212) and leaves
    // the text as it was, as does a damaged one.
    static void ReadFileVersion(const CString& path, CString& versionText);

    // attributes
    const CString& GetName() const { return m_image.m_Name; }
    CString GetVersionText() const;
    uint32_t GetTotalSize() const;
    // Each command's check in turn with the two values, up to the first that answers 0.
    int CheckCommands(int value1, CCrossRefRegistry& registry) const;

    // The "%X.%02X%02X" text of major, minor and second minor, its leading zeros removed.
    static CString VersionTextOf(const std::array<uint8_t, 3>& version);

private:
    // Opens the file and reads it (the header part only, or whole) with a buffer as large as the file.
    int ReadFile(const CString& path, bool headerOnly);
    void CheckHeadSizeFits(uint32_t fileLength) const;
    uint32_t CommandCount() const;

    CUserCommFileRecord m_image;
    bool m_buildFailed = false;
};
