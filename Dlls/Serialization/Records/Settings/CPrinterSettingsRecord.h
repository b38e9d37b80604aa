// The settings record of the printer use in the communication settings file: the printer type, its
// two options and the printer code in a 32-byte block. The file of an older model holds only the
// first 8 bytes; a save always writes the whole block.
#pragma once
#include <array>
#include <cstdint>

#include "Records/Settings/CCommSettingsDirectory.h"
#include "Records/Settings/CStoredSettingRecord.h"

class CPrinterSettingsRecord : public CStoredSettingRecord
{
public:
    CPrinterSettingsRecord() = default;
    CPrinterSettingsRecord(const CPrinterSettingsRecord& other) : CStoredSettingRecord(other)
    {
        AssignPrinterSettings(other);
    }

    // The layout of a load follows the project settings passed in (model and variant).
    int Serialize(CArchive& ar, void* values) override;
    int AddCrossReferences(const CString&, CCrossRefRegistry&) override { return 1; }
    int GetSize() override { return m_shortLayout ? kShortBlockSize : kBlockSize; }
    // A file that is short in every format version (4.10): loaded and stored with the first 8 bytes.
    void SetShortLayout(bool shortLayout) { m_shortLayout = shortLayout; }
    // The highest printer type the format stores (6; format 4.10 stores 1 to 5), any other as 0.
    void SetLastPrinterType(int32_t last) { m_lastPrinterType = last; }
    // A format whose block always holds this printer type, both ways (0: the settings' type).
    void SetFixedPrinterType(int32_t type) { m_fixedPrinterType = type; }
    // Which projects' files hold the older model's block: the format's rule.
    void SetOlderModels(const CCommSettingsDirectory::OlderModelRule& rule) { m_olderModels = &rule; }
    int ApplyTo(void* values) override;
    int TakeFrom(void* values) override;
    // The short block is what one load read and is not copied.
    CPrinterSettingsRecord& AssignPrinterSettings(const CPrinterSettingsRecord& other);

    static constexpr int kBlockSize = 32;
    static constexpr int kShortBlockSize = 8;
    std::array<uint8_t, kBlockSize> m_PrinterBlock = {};
    std::array<uint8_t, kShortBlockSize> m_ShortBlock = {};

private:
    // The type a block stores and a read gives: the format's fixed one, else the type in range or 0.
    int32_t PrinterType(int32_t type) const;

    bool m_shortLayout = false;
    int32_t m_lastPrinterType = 6;
    int32_t m_fixedPrinterType = 0;
    const CCommSettingsDirectory::OlderModelRule* m_olderModels = &CCommSettingsDirectory::kOlderModels470;
};
