// The base of every record that is written to and read from an XML parameter file. It holds no
// data and, as its derived records are destroyed as their own type, no virtual destructor.
#pragma once

#include "CString.h"

class XmlFileRecord
{
public:
    virtual void WriteXml(CString path) = 0;
    virtual void ReadXml(CString path) = 0;
};
