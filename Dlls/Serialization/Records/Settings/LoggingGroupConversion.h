// A logging group of the project's logging list and its record in the logging-settings file: the
// sampling, control, memory-card and auxiliary settings, the title and column items, and the header
// lines of the group's log files. A group whose entry is not in use is an empty slot.
#pragma once
#include <cstdint>

#include "Records/Settings/LoggingSettingsSections.h"

class LogSettings;
class LoggingHeaderTexts;

class LoggingGroupConversion
{
public:
    // group: 1 to 20; its bit in groupBits is group - 1.
    static void Export(const LogSettings& entry, int group, const LoggingHeaderTexts& texts, LogSectionImage& image,
                       EntryBitSet& groupBits);
    // Leaves the entry as it is for an empty slot.
    static void Import(const LogSectionImage& image, int group, const EntryBitSet& groupBits,
                       const LoggingHeaderTexts& texts, LogSettings& entry);

    // The bytes the record takes in the file.
    static uint32_t StoredSize(const LogSectionImage& image);
    // The two item offsets, counted from the record's fifth byte.
    static void FillItemOffsets(LogSectionImage& image);

    // The sampling block with the source and control addresses, and the auxiliary flags with their
    // addresses: the parts the older formats' entries share with this one.
    static void ExportSampling(const LogSettings& entry, LogSectionImage& image);
    static void ExportAuxiliary(const LogSettings& entry, LogSectionImage& image);
    static void ImportSampling(const LogSectionImage& image, LogSettings& entry);
    static void ImportAuxiliary(const LogSectionImage& image, LogSettings& entry);
    // The card output with its two file names (the suffix appended), group 1 to 20.
    static void ExportCardOutput(const LogSettings& entry, int group, const LoggingHeaderTexts& texts,
                                 LogSectionImage& image);

private:
    static void ExportItems(const LogSettings& entry, const CString& header, LogSectionImage& image);
    static CString FileName(uint32_t enabled, const CString& name, unsigned defaultText, int group,
                            const LoggingHeaderTexts& texts);
    static void ImportItems(const LogSectionImage& image, LogSettings& entry);
};
