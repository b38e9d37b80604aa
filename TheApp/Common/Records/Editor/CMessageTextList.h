// The display languages of the project's messages: their count (1 to 32), the default one, whether
// the panel switches the language by a device word (1) and that word's address handle (0 when none),
// and each language's name and fixed label by index. Names are kept within MESSAGE_LANGUAGE_NAME_MAX
// bytes, so callers can size a buffer.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CString.h"

// The largest language name in bytes, the terminating zero included.
constexpr int MESSAGE_LANGUAGE_NAME_MAX = 64;

struct CMessageTextItem
{
    CString m_Name;
    CString m_Label;
    int32_t m_Index = 0;
};

using MessageLanguageMap = CMap<int32_t, int32_t, CMessageTextItem, const CMessageTextItem&>;

class CMessageTextList
{
public:
    // construction: no languages
    CMessageTextList() = default;
    CMessageTextList(const CMessageTextList& source) = default;
    CMessageTextList& operator=(const CMessageTextList& source) = default;
    virtual ~CMessageTextList();

    // operations
    // Adds or replaces the language at index (the count grows when index is new); a longer name is cut.
    void SetLanguage(int32_t index, const CString& name);
    // The language's name, or empty with 0 for an unknown index.
    BOOL GetName(int32_t index, CString& name) const;
    static CString LimitName(const CString& name);

    // attributes
    int32_t m_LanguageCount = 0;
    int32_t m_DefaultLanguage = 0;
    int32_t m_SwitchByDevice = 0;
    uint32_t m_SwitchAddress = 0;
    MessageLanguageMap m_Languages;
};
