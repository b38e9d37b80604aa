#include "Records/Editor/CMessageTextList.h"

CMessageTextList::~CMessageTextList() = default;

void CMessageTextList::SetLanguage(int32_t index, const CString& name)
{
    CMessageTextItem item;
    if (!m_Languages.Lookup(index, item))
        ++m_LanguageCount;
    item.m_Name = LimitName(name);
    item.m_Index = index;
    m_Languages[index] = item;
}

BOOL CMessageTextList::GetName(int32_t index, CString& name) const
{
    CMessageTextItem item;
    if (!m_Languages.Lookup(index, item))
        return FALSE;
    name = item.m_Name;
    return TRUE;
}

CString CMessageTextList::LimitName(const CString& name)
{
    return name.GetLength() < MESSAGE_LANGUAGE_NAME_MAX ? name : name.Left(MESSAGE_LANGUAGE_NAME_MAX - 1);
}
