/*
 * Ties message numbers to names and parameter files, and turns the XML of such files into one line
 * of text and back. FindKnownMessage gives the base name from which a caller builds the path;
 * DescribeParameterFile then reads that file flat, and WriteKeyValueFile produces one with a Key
 * and a Value child.
 */
#include "ExchangeFileText.h"

#include "CXml.h"

namespace
{
// FindKnownMessage takes the first match, so a number may stand here once. File names may repeat:
// 6044 and 6072 both read WM_REFRESH_CRW.
const KnownMessage kKnownMessages[] = {
    {6029, "WM_EXT_CLOSE", ""},
    {6030, "WM_ADD_FILE", "WM_ADD_FILE"},
    {6032, "WM_SET_PATH", "WM_SET_PATH"},
    {6033, "WM_SET_WORKING_PATH", "WM_SET_WORKING_PATH"},
    {6034, "WM_UPDATE_DEVICE", "WM_UPDATE_DEVICE"},
    {6035, "WM_PARENT_HWND", "WM_PARENT_HWND"},
    {6038, "WM_SHUTDOWN", ""},
    {6039, "WM_CAPTION", "WM_CAPTION"},
    {6043, "WM_SET_LANGUAGE", "WM_SET_LANGUAGE"},
    {6044, "WM_REFRESH_CRW", "WM_REFRESH_CRW"},
    {6055, "WM_REPLACE_DEVICE", "WM_REPLACE_DEVICE"},
    {6062, "WM_SHOW_DEVICE_TYPE", "WM_SHOW_DEVICE_TYPE"},
    {6066, "WM_TCE_UPDATE", ""},
    {6068, "WM_IMPORT_FILE", "WM_IMPORT_FILE"},
    {6070, "WM_ABTAG_FILE_UPDATED", "WM_ABTAG_FILE_UPDATED"},
    {6071, "WM_ABTAG_RENAMED", "WM_ABTAG_RENAMED"},
    {6072, "WM_TCE_REFRESH_CRW", "WM_REFRESH_CRW"}, // the change notice of rewritten host tag files
    {6073, "WM_CLEAR_ABTAG_FILE", "WM_CLEAR_ABTAG_FILE"},
    {6075, "WM_ABTAG_DELETE_CONFIRMATION", "WM_ABTAG_DELETE_CONFIRMATION"},
};
} // namespace

const KnownMessage* FindKnownMessage(unsigned number)
{
    for (const KnownMessage& known : kKnownMessages)
    {
        if (known.number == number)
            return &known;
    }
    return nullptr;
}

// A root with the children Key (a) and Value (b) gives "Key=a", a tab, "Value=b". A root without
// children gives an empty text, which differs from "(no file)".
std::string DescribeParameterFile(const std::string& path)
{
    CXml document;
    if (!document.Open(path.c_str()))
        return "(no file)";
    std::string text;
    CXmlNodesPtr children = document.GetRoot()->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString value;
        child->_GetValue(value);
        if (!text.empty())
            text += '\t';
        text += std::string(static_cast<LPCSTR>(child->GetName())) + "=" + static_cast<LPCSTR>(value);
    }
    return text;
}

bool WriteKeyValueFile(const std::string& path, const std::string& key, const std::string& value)
{
    CXml document;
    if (!document.Create("IComString", "utf-8"))
        return false;
    CXmlNodePtr root = document.GetRoot();
    root->NewChild("Key")->_SetValue(key.c_str());
    root->NewChild("Value")->_SetValue(value.c_str());
    return document.Save(path.c_str()) != FALSE;
}
