// The XML parameter files that travel beside the outside-process messages: the key/value request
// "IComString" (UTF-8), the answer "IComData" (UTF-16 with a byte-order mark) and the yes/no answer
// "StringCDC". Built and read through CXml; a save replaces the old file only once it is complete.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"

class ParameterFile
{
public:
    // One key/value pair of an "IComData" answer.
    struct Item
    {
        CString key;
        CString value;
    };

    // Writes an "IComString" file: the root declares the xsi and xsd prefixes and holds Key, then Value.
    static BOOL WriteKeyValue(LPCSTR path, LPCSTR key, LPCSTR value);
    // Reads the texts of the root's children named exactly "Key" and "Value", whatever the root is
    // (a later one of a name wins); a missing child leaves its text. FALSE, changing nothing, when the
    // file cannot be loaded.
    static BOOL ReadKeyValue(LPCSTR path, CString& key, CString& value);
    // Writes a "StringCDC" file holding "True" or "False".
    static BOOL WriteStringCdc(LPCSTR path, BOOL value);
    // Writes an "IComData" file in UTF-16: one "item" of "key" and "value" strings per pair.
    static BOOL WriteComData(LPCSTR path, const std::vector<Item>& items);
    // TRUE when the file loads as XML.
    static BOOL CanLoad(LPCSTR path);
};

// The folder of the parameter files as the project database answers it, asked on every call; empty
// when the database is not there.
CString ParameterFileFolder();
// WriteParameterFile and ReadParameterFile: an "IComString" file of that name in ParameterFileFolder.
// Both answer FALSE, touching nothing, without a folder; reading also when the file cannot be loaded.
BOOL WriteParameterFile(LPCSTR fileName, LPCSTR key, LPCSTR value);
BOOL ReadParameterFile(LPCSTR fileName, CString& key, CString& value);

// The name a message's parameter file is built from ("WM_SET_PATH" for 6032); the empty text for a
// message the table does not name.
CString ExternalMessageFileName(UINT message);

// The ending of a request's parameter file and of a second request file beside it.
constexpr char kLParamFileEnding[] = ".LParam.xml";
constexpr char kWParamFileEnding[] = ".WParam.xml";
