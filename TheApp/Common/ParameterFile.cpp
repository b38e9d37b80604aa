#include "ParameterFile.h"

#include "CXml.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

namespace
{
// The skeletons the files are built on; texts go in through the DOM, which escapes them.
const char kComStringSkeleton[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<IComString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><Key/><Value/></IComString>";
const char kStringCdcSkeleton[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?><StringCDC><Value/></StringCDC>";
const char kComDataSkeleton[] =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?><IComData><AssociatedData/></IComData>";

struct NamedMessage
{
    UINT message;
    const char* name;
};
const NamedMessage kMessageFileNames[] = {
    {WM_ADD_FILE, "WM_ADD_FILE"},
    {WM_SET_PATH, "WM_SET_PATH"},
    {WM_SET_WORKING_PATH, "WM_SET_WORKING_PATH"},
    {WM_PARENT_HWND, "WM_PARENT_HWND"},
    {WM_SHUTDOWN, "WM_SHUTDOWN"},
    {WM_CAPTION, "WM_CAPTION"},
    {WM_SET_LANGUAGE, "WM_SET_LANGUAGE"},
    {WM_IMPORT_FILE, "WM_IMPORT_FILE"},
    {WM_CLEAR_ABTAG_FILE, "WM_CLEAR_ABTAG_FILE"},
};

BOOL SetChildText(CXmlNode& parent, LPCSTR name, LPCSTR text)
{
    CXmlNodePtr child = parent.GetChild(name);
    return child->IsEmpty() ? FALSE : child->_SetValue(text);
}

void AppendStringElement(CXmlNode& parent, LPCSTR name, LPCSTR text)
{
    CXmlNodePtr element = parent.NewChild(name);
    element->NewChild("string")->_SetValue(text);
}
} // namespace

BOOL ParameterFile::WriteKeyValue(LPCSTR path, LPCSTR key, LPCSTR value)
{
    CXml document;
    if (!document.LoadXml(kComStringSkeleton))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    if (!SetChildText(*root, "Key", key) || !SetChildText(*root, "Value", value))
        return FALSE;
    return document.Save(path);
}

BOOL ParameterFile::ReadKeyValue(LPCSTR path, CString& key, CString& value)
{
    CXml document;
    if (!document.Open(path))
        return FALSE;
    CXmlNodesPtr children = document.GetRoot()->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString name = child->GetName();
        if (name == "Key")
            child->_GetValue(key);
        else if (name == "Value")
            child->_GetValue(value);
    }
    return TRUE;
}

BOOL ParameterFile::WriteStringCdc(LPCSTR path, BOOL value)
{
    CXml document;
    if (!document.LoadXml(kStringCdcSkeleton))
        return FALSE;
    if (!SetChildText(*document.GetRoot(), "Value", value ? "True" : "False"))
        return FALSE;
    return document.Save(path);
}

BOOL ParameterFile::WriteComData(LPCSTR path, const std::vector<Item>& items)
{
    CXml document;
    if (!document.LoadXml(kComDataSkeleton))
        return FALSE;
    CXmlNodePtr data = document.GetRoot()->GetChild("AssociatedData");
    if (data->IsEmpty())
        return FALSE;
    for (const Item& item : items)
    {
        CXmlNodePtr element = data->NewChild("item");
        AppendStringElement(*element, "key", item.key);
        AppendStringElement(*element, "value", item.value);
    }
    return document.Save(path);
}

BOOL ParameterFile::CanLoad(LPCSTR path)
{
    CXml document;
    return document.Open(path);
}

CString ExternalMessageFileName(UINT message)
{
    for (const NamedMessage& entry : kMessageFileNames)
    {
        if (entry.message == message)
            return entry.name;
    }
    return CString();
}

CString ParameterFileFolder()
{
    CString folder;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_EXCHANGE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}

// Without a folder the bare name would land in whatever the current folder is.
BOOL WriteParameterFile(LPCSTR fileName, LPCSTR key, LPCSTR value)
{
    CString folder = ParameterFileFolder();
    if (folder.IsEmpty())
        return FALSE;
    return ParameterFile::WriteKeyValue(folder + fileName, key, value);
}

BOOL ReadParameterFile(LPCSTR fileName, CString& key, CString& value)
{
    CString folder = ParameterFileFolder();
    if (folder.IsEmpty())
        return FALSE;
    return ParameterFile::ReadKeyValue(folder + fileName, key, value);
}
