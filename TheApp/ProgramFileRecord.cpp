#include "ProgramFileRecord.h"

#include "CXml.h"

namespace
{
struct TextField
{
    const char* element;
    CString ProgramFileRecord::*field;
};

const TextField kTextFields[] = {
    {"Name", &ProgramFileRecord::Name},
    {"Section", &ProgramFileRecord::Section},
    {"TagFileName", &ProgramFileRecord::TagFileName},
    {"HostPLCName", &ProgramFileRecord::HostPLCName},
    {"CSVFileName", &ProgramFileRecord::CSVFileName},
};

const char kRootElement[] = "ProgramFile";
const char kTypeElement[] = "Type";
} // namespace

void ProgramFileRecord::WriteXml(CString path)
{
    CXml document;
    document.Create(kRootElement, "utf-8");
    CXmlNodePtr root = document.GetRoot();
    for (const TextField& text : kTextFields)
        root->NewChild(text.element)->SetValue(static_cast<LPCSTR>(this->*text.field));
    CString type;
    type.Format("%d", Type);
    root->NewChild(kTypeElement)->SetValue(static_cast<LPCSTR>(type));
    document.Save(path);
    document.Close();
}

void ProgramFileRecord::ReadXml(CString path)
{
    CXml document;
    if (!document.Open(path))
        return;
    CXmlNodesPtr children = document.GetRoot()->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString name = child->GetName();
        for (const TextField& text : kTextFields)
        {
            if (name == text.element)
                this->*text.field = child->GetValue(static_cast<LPCSTR>(this->*text.field));
        }
    }
}
