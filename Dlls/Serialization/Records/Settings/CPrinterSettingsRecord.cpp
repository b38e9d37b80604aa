/*
 * Moves the printer settings between the project settings and a fixed block of bytes, and that
 * block between memory and the archive. A save needs TakeFrom before Serialize; a load needs
 * Serialize before ApplyTo. Printer types and codes outside the accepted range become 0 in both
 * directions, and a null settings pointer counts as success with nothing changed.
 */
#include "Records/Settings/CPrinterSettingsRecord.h"

#include <cstring>

#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CCommSettingsDirectory.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace
{
constexpr int32_t kLastPrinterCode = 3;

// Limits a code to 1 through last: with last 3, 3 stays 3 while 4 and -1 become 0.
uint8_t InRangeOrZero(int32_t value, int32_t last)
{
    return value >= 1 && value <= last ? static_cast<uint8_t>(value) : 0;
}
} // namespace

int CPrinterSettingsRecord::Serialize(CArchive& ar, void* values)
{
    if (ar.IsStoring() && m_shortLayout)
        return SerializeRaw(ar, m_PrinterBlock.data(), kShortBlockSize);
    const auto* settings = static_cast<const ProjectSettings*>(values);
    const bool olderModel =
        settings != nullptr && m_olderModels->IsOlderModel(settings->m_OperationCode, settings->m_ModelCode);
    // Storing gets here only with the long layout, so an older model's project is still saved
    // whole; a load without settings counts as not older.
    if (ar.IsStoring() || !(m_shortLayout || olderModel))
        return SerializeRaw(ar, m_PrinterBlock.data(), kBlockSize);
    const int result = SerializeRaw(ar, m_ShortBlock.data(), kShortBlockSize);
    // Copying only after a successful read leaves the main block as it was on failure; bytes 8 to
    // 31 keep their previous contents either way.
    if (result != 0)
        memcpy(m_PrinterBlock.data(), m_ShortBlock.data(), kShortBlockSize);
    return result;
}

int CPrinterSettingsRecord::ApplyTo(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    settings->m_PrinterKind = PrinterType(m_PrinterBlock[0]);
    settings->m_PrinterOption = m_PrinterBlock[1] != 0 ? 1 : 0;
    settings->m_PrinterSwitch = m_PrinterBlock[2] == 1 ? 1 : 0;
    settings->m_PrinterChoice = InRangeOrZero(m_PrinterBlock[3], kLastPrinterCode);
    return 1;
}

int CPrinterSettingsRecord::TakeFrom(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    m_PrinterBlock[0] = static_cast<uint8_t>(PrinterType(settings->m_PrinterKind));
    m_PrinterBlock[1] = settings->m_PrinterOption != 0 ? 1 : 0;
    m_PrinterBlock[2] = settings->m_PrinterSwitch == 1 ? 1 : 0;
    m_PrinterBlock[3] = InRangeOrZero(settings->m_PrinterChoice, kLastPrinterCode);
    return 1;
}

int32_t CPrinterSettingsRecord::PrinterType(int32_t type) const
{
    return m_fixedPrinterType != 0 ? m_fixedPrinterType : InRangeOrZero(type, m_lastPrinterType);
}

CPrinterSettingsRecord& CPrinterSettingsRecord::AssignPrinterSettings(const CPrinterSettingsRecord& other)
{
    AssignBase(other);
    m_PrinterBlock = other.m_PrinterBlock;
    return *this;
}
