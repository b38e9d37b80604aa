/*
 * Gives the settings blocks their common frame and turns flags, numbers and addresses into report
 * text. A derived writer calls BeginBlock, prints its rows and then calls one of the two end
 * methods, since the table stays open until then.
 */
#include "CSettingsBlockWriter.h"

#include "CheckedFormat.h"

void CSettingsBlockWriter::BeginBlock(int titleId)
{
    DrawRule(kRuleThin);
    PrintTextIdLine(titleId, 0);
    DrawRule(kRuleThin);
    BeginTable();
}

void CSettingsBlockWriter::EndBlock()
{
    EndTable();
}

void CSettingsBlockWriter::EndBlockWithRule()
{
    EndTable();
    DrawRule(kRuleThin);
}

bool CSettingsBlockWriter::SetUnsetText(uint32_t flag, CString& text)
{
    // Emptied first, so a flag such as 2 can't leave the caller's earlier text in place.
    text.Empty();
    if (flag > 1)
        return false;
    text = PrintText(flag == 1 ? TEXT_SET : TEXT_NOT_SET);
    return true;
}

CString CSettingsBlockWriter::AddressOr(uint32_t flag, uint32_t handle, int otherTextId)
{
    return flag == 1 ? AddressText(handle) : PrintText(otherTextId);
}

CString CSettingsBlockWriter::Decimal(int32_t value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString CSettingsBlockWriter::Unsigned(uint32_t value)
{
    CString text;
    // The cast makes the argument match %lu. A value with all bits set prints as 4294967295 here,
    // but as -1 through Decimal.
    text.Format("%lu", static_cast<unsigned long>(value));
    return text;
}

CString CSettingsBlockWriter::FormatWithNumber(int formatTextId, int32_t number)
{
    return CheckedFormat::Format(PrintText(formatTextId), {number});
}

CString CSettingsBlockWriter::ProgramText(int textId)
{
    char buffer[512] = {};
    // A null module name means the running program itself, not this library. LoadStringA cuts a
    // longer text to 511 characters plus the terminator.
    if (LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(textId), buffer, sizeof(buffer)) <= 0)
        return CString();
    return CString(buffer);
}

void CSettingsBlockWriter::PrintSetUnsetRow(int textId, uint32_t flag, int column)
{
    CString text;
    if (SetUnsetText(flag, text))
        PrintTextIdValue(textId, text, column);
}
