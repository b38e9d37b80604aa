// What the serializer's requests ask of a logging-settings file, whichever format's layout holds it:
// the binary file read into and written from the project's settings (requests 1081 and 1082), the
// settings table's two logging rows (the alarm log's and the device logs' addresses), and the
// addresses the stored settings use, for the cross-reference pass. Each format has its own codec
// behind it; one object serves one request.
#pragma once

class CCrossRefRegistry;
class CCsvFile;
class CDWordArray;
class CString;
class ProjectSettingsBundle;

class CLoggingSettingsCsv
{
public:
    virtual ~CLoggingSettingsCsv() = default;

    // Writing converts the bundle and writes the file beside the old one, which it replaces only
    // when complete: 1 when written, 0 when the settings cannot be stored, the volume lacks room for
    // the whole file (message 264) or the file cannot be written. Reading answers 1 once the whole
    // file has been read and converted into the bundle; a missing, short or damaged file answers 0
    // and leaves the bundle as it was.
    virtual int WriteSettingsFile(ProjectSettingsBundle* bundle) = 0;
    virtual int ReadSettingsFile(ProjectSettingsBundle* bundle) = 0;

    // The settings table's alarm-log row, then its logging row. Writing answers 1 when both rows
    // were written. Reading expects exactly the pairs the current settings use and registers their
    // addresses: 1, or 0 with the error in the file's list and every address it registered given
    // back.
    virtual int WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file) = 0;
    virtual int ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file) = 0;
    // The handles the last reading of the rows registered anew, in order: a later block of the table
    // that fails gives them back with its own.
    virtual const CDWordArray& RegisteredAddresses() const = 0;

    // The header probe (the Rask 1111, the Seva 1112): the first two values of a file's project block
    // into the bundle's link-area pair; 0, the bundle untouched, when the file does not open.
    virtual int ProbeHeader(const CString& path, ProjectSettingsBundle* bundle) = 0;

    // Every stored address of the image last read into the collector's tag uses (use kind 3 for the
    // logging settings, 2 for the alarm log) and its number uses. 1.
    virtual int CollectAddressUses(CCrossRefRegistry& collector) const = 0;

protected:
    CLoggingSettingsCsv() = default;
    CLoggingSettingsCsv(const CLoggingSettingsCsv&) = delete;
    CLoggingSettingsCsv& operator=(const CLoggingSettingsCsv&) = delete;
};
