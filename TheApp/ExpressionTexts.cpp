#include "ExpressionTexts.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
const char kNameDelimiters[] = "[,]=(){}+%";

std::vector<CString> NamesOf(const CString& expression)
{
    std::vector<CString> names;
    int at = 0;
    int length = expression.GetLength();
    while (at < length)
    {
        while (at < length && strchr(kNameDelimiters, expression[at]) != nullptr)
            ++at;
        int end = at;
        while (end < length && strchr(kNameDelimiters, expression[end]) == nullptr)
            ++end;
        CString name = expression.Mid(at, end - at);
        if (!name.IsEmpty() && name != " ")
            names.push_back(name);
        at = end;
    }
    return names;
}

// Every character outside a name is a piece of its own; each name is one piece.
std::vector<CString> PiecesOf(const CString& expression, const std::vector<CString>& names)
{
    std::vector<CString> pieces;
    int at = 0;
    for (const CString& name : names)
    {
        int found = expression.Find(name, at);
        if (found < 0)
            continue;
        for (; at < found; ++at)
            pieces.push_back(CString(expression[at]));
        pieces.push_back(name);
        at = found + name.GetLength();
    }
    for (; at < expression.GetLength(); ++at)
        pieces.push_back(CString(expression[at]));
    return pieces;
}
} // namespace

void ReplaceNamesInExpression(CString& expression, CStringArray& oldNames, CStringArray& newNames)
{
    std::vector<CString> names = NamesOf(expression);
    std::vector<CString> pieces = PiecesOf(expression, names);
    if (!names.empty() && !pieces.empty())
    {
        CString joined;
        for (const CString& piece : pieces)
        {
            CString result = piece;
            // Compared with the piece as it stood, so that a new name is not renamed again.
            for (int i = 0; i < oldNames.GetSize() && i < newNames.GetSize(); ++i)
            {
                if (piece == oldNames[i])
                    result = newNames[i];
            }
            joined += result;
        }
        expression = joined;
    }
    oldNames.RemoveAll();
    newNames.RemoveAll();
}

BOOL UsesOldSpecialPrefixes(const CString& protocol, int portKind, int versionFlag, const CString& version)
{
    BOOL makerProtocol =
        protocol == "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)" ||
        (protocol == "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)" && (portKind == 0 || portKind == 1));
    if (!makerProtocol || versionFlag != 1)
        return FALSE;
    double number = atof(version);
    return number > 0.0 && number <= 3.42 ? TRUE : FALSE;
}

void ConvertSpecialPrefixes(CString& address)
{
    struct PrefixChange
    {
        const char* oldPrefix;
        const char* newPrefix;
        const char* exclusion;
    };
    const PrefixChange changes[] = {{"SM", "M", "LSM"}, {"SD", "D", "LSD"}, {"WSM", "WM", "Dummy"}};
    for (const PrefixChange& change : changes)
    {
        if (address.Find(change.oldPrefix) >= 0 && address.Find(change.exclusion) < 0)
            address.Replace(change.oldPrefix, change.newPrefix);
    }
}
