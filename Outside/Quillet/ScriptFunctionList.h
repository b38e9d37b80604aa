// The functions a script may call: those of the installation's script function catalogue, whose
// path the project database gives. The catalogue is only ever read, so each path is read once.
#pragma once

#include <map>
#include <string>

#include "CString.h"

class ScriptFunctionList
{
public:
    struct Function
    {
        int m_MinimumParameters = 0;
        int m_MaximumParameters = 0;
    };

    // The functions of the catalogue the project database names; none when it names none.
    static const ScriptFunctionList& Installed();
    // The functions of the catalogue file at path (tests read their own).
    static ScriptFunctionList FromFile(const CString& path);

    // Null when the name (compared without regard to case) is no function of the catalogue.
    const Function* Find(const CString& name) const;

private:
    void ReadCategory(const CString& path, const CString& category);
    static Function ReadParameterCount(const CString& path, const CString& name);

    std::map<std::string, Function> m_functions; // by the name in upper case
};
