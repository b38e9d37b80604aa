/*
 * Forwards each lookup to one key-code converter, so codes, key texts and display texts come from
 * the same character set; Build loads that converter.
 */
#include "ObjectPages/Key/CKeyTextTable.h"

// The number must be one that KeyFontKinds::Find knows, because its answer is dereferenced here.
CKeyTextTable::CKeyTextTable(int registryNumber)
    : m_keys(*KeyFontKinds::Find(registryNumber), KeyCodeConverter::MissingText::Empty)
{
}

CKeyTextTable::~CKeyTextTable() = default;

void CKeyTextTable::Build()
{
    m_keys.Load();
}

uint32_t CKeyTextTable::ValueOfText(const CString& text) const
{
    return m_keys.KeyCodeOfText(text);
}

CString CKeyTextTable::TextOfValue(uint32_t code) const
{
    return m_keys.FormatKeyCode(code);
}

CString CKeyTextTable::DisplayTextOfValue(uint32_t code) const
{
    return m_keys.FormatCharacterCode(code);
}

bool CKeyTextTable::NormaliseText(CString& text) const
{
    return m_keys.IsUnavailableKeyText(text);
}

uint32_t CKeyTextTable::ValueOfId(int keyId) const
{
    return m_keys.KeyCodeOfIndex(keyId);
}

bool CKeyTextTable::HasValue(uint32_t code) const
{
    return m_keys.IsKnownKeyCode(code);
}
