// A key text table: the keys of one character set under the names the key text pages use, read from
// the same key label texts and the same byte table as the key-code converters. While the string
// resources are missing a key's text stays empty. CKeyTextTable2 and CKeyTextTable6 are the tables of
// character sets 2 and 6.
#pragma once
#include <cstdint>

#include "ObjectPages/Key/KeyCodeConverter.h"

class CKeyTextTable
{
public:
    virtual ~CKeyTextTable();
    CKeyTextTable(const CKeyTextTable&) = delete;
    CKeyTextTable& operator=(const CKeyTextTable&) = delete;

    // operations
    virtual void Build();
    virtual uint32_t ValueOfText(const CString& text) const;
    virtual CString TextOfValue(uint32_t code) const;
    virtual CString DisplayTextOfValue(uint32_t code) const;
    // true when the text was emptied
    virtual bool NormaliseText(CString& text) const;
    virtual uint32_t ValueOfId(int keyId) const;
    virtual bool HasValue(uint32_t code) const;

protected:
    // construction: the number of a character set of the key font table
    explicit CKeyTextTable(int registryNumber);

private:
    KeyCodeConverter m_keys;
};

class CKeyTextTable2 : public CKeyTextTable
{
public:
    CKeyTextTable2() : CKeyTextTable(2) {}
};

class CKeyTextTable6 : public CKeyTextTable
{
public:
    CKeyTextTable6() : CKeyTextTable(6) {}
};
