#include "SettingsTable/SettingsTableLine.h"

#include <cstdlib>

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "SettingsTable/AddressRegistrar.h"

CString SettingsTableLine::ResourceText(UINT id)
{
    CString format, text;
    format.LoadString(id);
    text.Format(format);
    return text;
}

CString SettingsTableLine::ResourceText(UINT id, int number)
{
    CString format, text;
    format.LoadString(id);
    text.Format(format, number);
    return text;
}

CString SettingsTableLine::ResourceText(UINT id, int number, int second)
{
    CString format, text;
    format.LoadString(id);
    text.Format(format, number, second);
    return text;
}

CString SettingsTableLine::NotedResourceText(UINT id, UINT noteId)
{
    CString note;
    note.LoadString(noteId);
    return ResourceText(id) + "(%" + note + ")";
}

BOOL SettingsTableLine::WriteUiPair(CCsvFile& csv, UINT labelId, const CString& value)
{
    return csv.WriteTextIdField(labelId) && csv.WriteField(value);
}

BOOL SettingsTableLine::WriteTextPair(CCsvFile& csv, const CString& label, const CString& value)
{
    return csv.WriteField(label) && csv.WriteField(value);
}

BOOL SettingsTableLine::WriteUiAddress(CCsvFile& csv, UINT labelId, uint32_t handle)
{
    return WriteUiPair(csv, labelId, AddressRegistrar::AddressText(handle));
}

BOOL SettingsTableLine::WriteTextAddress(CCsvFile& csv, const CString& label, uint32_t handle)
{
    return WriteTextPair(csv, label, AddressRegistrar::AddressText(handle));
}

bool SettingsTableLine::CheckCaption(UINT captionId)
{
    m_column = 0;
    return m_csv.CheckFieldTextId(0, captionId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) != FALSE;
}

bool SettingsTableLine::CheckUiLabel(UINT labelId)
{
    return m_csv.CheckFieldTextId(NextColumn(), labelId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) != FALSE;
}

bool SettingsTableLine::CheckTextLabel(const CString& label)
{
    return m_csv.CheckFieldText(NextColumn(), label, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) != FALSE;
}

bool SettingsTableLine::ReadText(CString& text)
{
    return m_csv.GetFieldText(NextColumn(), text, TXT_MSG_SER_UNREADABLE) != FALSE;
}

bool SettingsTableLine::ReadInt(int32_t& value)
{
    return m_csv.GetFieldInt(NextColumn(), value, TXT_MSG_SER_UNREADABLE) != FALSE;
}

bool SettingsTableLine::ReadUnsigned(uint32_t& value)
{
    return m_csv.GetFieldULong(NextColumn(), value, TXT_MSG_SER_UNREADABLE) != FALSE;
}

bool SettingsTableLine::ReadWideNumber(int64_t& value)
{
    CString text;
    if (!m_csv.ReadField(NextColumn(), text, TXT_MSG_SER_UNREADABLE, TRUE))
        return false;
    // Past 64 bits the value saturates, which is out of every range the table knows.
    value = _strtoi64(text, nullptr, 10);
    return true;
}

bool SettingsTableLine::ReadAddress(int useCode, uint32_t& handle)
{
    CString text;
    return ReadAddress(useCode, handle, text);
}

bool SettingsTableLine::ReadAddress(int useCode, uint32_t& handle, CString& text)
{
    if (!ReadText(text))
        return false;
    handle = m_addresses.TextToAddress(text, useCode);
    return handle != 0 || Refuse(TXT_MSG_SER_ADDRESS);
}

bool SettingsTableLine::ReadUiAddress(UINT labelId, int useCode, uint32_t& handle)
{
    return CheckUiLabel(labelId) && ReadAddress(useCode, handle);
}

bool SettingsTableLine::ReadTextAddress(const CString& label, int useCode, uint32_t& handle)
{
    return CheckTextLabel(label) && ReadAddress(useCode, handle);
}

bool SettingsTableLine::Refuse(int messageId)
{
    return RefuseAt(m_column, messageId);
}

bool SettingsTableLine::RefuseAt(int column, int messageId)
{
    m_csv.AddError(m_csv.GetLineIndex(), column, messageId);
    return false;
}

bool SettingsTableLine::Finish()
{
    if (m_csv.HasDataFromColumn(m_column + 1))
        return RefuseAt(m_column + 1, TXT_MSG_SER_EXTRA_DATA);
    m_csv.NextLine();
    return true;
}
