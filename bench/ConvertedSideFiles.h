// The side files of a converted project against the format-4.10 files they came from. The reopened
// project's settings are written again through the version serializer (SLOT_SERIALIZER, the 4.10
// one): a field the conversion lost or changed moves bytes of the file it belongs to. The
// communication settings come back byte for byte as the 4.10 file holds them; the logging-settings
// file as the 4.10 file holds it but for the rules of LoggingFileWriteBack; the project's text table
// (1071), which is no file of the 4.10 folder but an exchange file of its settings, is compared with
// the one the settings the 4.10 files gave write the same way.
#pragma once
#include <string>
#include <vector>

#include "LoggingSettings410Golden.h"
#include "LoggingSettings450Golden.h"

class ProjectSettingsBundle;

namespace ConvertedSideFiles
{
struct Files
{
    std::string folder410; // the 4.10 project's folder, ending in a backslash
    std::string scratch;   // an empty folder of the caller's, ending in a backslash
    std::string name;      // the project's name
    std::string projectFileExtension;
    std::string commSettingsExtension;
    std::string loggingExtension;
    golden410::LoggingFile logging; // the layout and texts the 4.10 logging-settings file was made of
    bool seva450 = false;           // the 4.50 files are the Seva build's
};

// The communication settings of the settings as opened and as converted, written again through the
// version serializer, against the older file: where each differs; and each of the converted Ethernet
// port's three addresses, as the page shows it, against the dotted address the older file holds;
// empty when none differs.
std::vector<std::string> CommSettingsDifferences(const Files& files, const ProjectSettingsBundle& by410,
                                                 const ProjectSettingsBundle& reopened);
// The differences, each naming the file and the first offset that differs; empty when none. The
// rules the logging-settings file may differ by are printed.
std::vector<std::string> Differences(const Files& files, const ProjectSettingsBundle& by410,
                                     const ProjectSettingsBundle& reopened);
// The logging settings of the settings as opened and as converted, written again through the 4.50
// serializer, against the 4.50 folder's file, which holds the installation's labels and alarm column
// texts: each equal to it but for two rules of the device manager, which the writer asks: the header
// blocks' address texts are its own (the generated file names each address "D<number>"), and an address
// of no station (255) comes back at station 0, where it registers it; the Seva build's header blocks name
// the project database's version, which its writer asks.
std::vector<std::string> Logging450Differences(const Files& files, const golden450::LoggingFile& generated,
                                               const ProjectSettingsBundle& opened,
                                               const ProjectSettingsBundle& reopened);
// The 4.50 binary project file written back through the 4.50 serializer, of the settings as opened and as
// converted, against the 4.50 folder's file: each byte that differs.
std::vector<std::string> ProjectFile450Differences(const Files& files, const ProjectSettingsBundle& opened,
                                                   const ProjectSettingsBundle& reopened);
// The binary project file written back the same way, of the settings as opened and as converted,
// against the 4.10 file with the rules of ProjectFileWriteBack applied: each byte that differs.
std::vector<std::string> ProjectFileDifferences(const Files& files, const ProjectSettingsBundle& by410,
                                                const ProjectSettingsBundle& reopened);
} // namespace ConvertedSideFiles
