#include "ConvertedSettingsFields.h"

#include "Records/Project/ProjectSettings.h"

namespace
{
struct NumberRow
{
    const char* name;
    long long (*value)(const ProjectSettings&);
};
struct TextRow
{
    const char* name;
    const CString& (*value)(const ProjectSettings&);
};

// The members the 4.10 binary project file holds (its header, option words, address references and
// text block). The trigger of the project script is left to the script comparison.
const NumberRow kNumbers[] = {
    {"model", [](const ProjectSettings& s) -> long long { return s.m_ModelCode; }},
    {"model variant", [](const ProjectSettings& s) -> long long { return s.m_ModelVariant; }},
    {"option 8", [](const ProjectSettings& s) -> long long { return s.m_Opt8; }},
    {"option 18", [](const ProjectSettings& s) -> long long { return s.m_Opt18; }},
    {"option 19", [](const ProjectSettings& s) -> long long { return s.m_Opt19; }},
    {"option 20", [](const ProjectSettings& s) -> long long { return s.m_Opt20; }},
    {"option 21", [](const ProjectSettings& s) -> long long { return s.m_Opt21; }},
    {"option 64", [](const ProjectSettings& s) -> long long { return s.m_Opt64; }},
    {"option 76", [](const ProjectSettings& s) -> long long { return s.m_Opt76; }},
    {"option 77", [](const ProjectSettings& s) -> long long { return s.m_Opt77; }},
    {"address 80", [](const ProjectSettings& s) -> long long { return s.m_Addr80; }},
    {"option 112 bit 0", [](const ProjectSettings& s) -> long long { return s.m_Opt112b0; }},
    {"address 116", [](const ProjectSettings& s) -> long long { return s.m_Addr116; }},
    {"option 113 bit 0", [](const ProjectSettings& s) -> long long { return s.m_Opt113b0; }},
    {"option 113 bit 1", [](const ProjectSettings& s) -> long long { return s.m_Opt113b1; }},
    {"option 113", [](const ProjectSettings& s) -> long long { return s.m_Opt113All; }},
    {"option 280", [](const ProjectSettings& s) -> long long { return s.m_Opt280; }},
    {"option 460", [](const ProjectSettings& s) -> long long { return s.m_Opt460; }},
};
const TextRow kTexts[] = {
    {"text 124", [](const ProjectSettings& s) -> const CString& { return s.m_Text124; }},
    {"text 192", [](const ProjectSettings& s) -> const CString& { return s.m_Text192; }},
    {"text 236", [](const ProjectSettings& s) -> const CString& { return s.m_Text236; }},
};
} // namespace

namespace ConvertedSettingsFields
{
std::vector<std::string> Differences(const ProjectSettings& by410, const ProjectSettings& converted)
{
    std::vector<std::string> found;
    for (const NumberRow& row : kNumbers)
        if (row.value(by410) != row.value(converted))
            found.push_back(std::string(row.name) + " " + std::to_string(row.value(by410)) + " / " +
                            std::to_string(row.value(converted)));
    for (const TextRow& row : kTexts)
        if (row.value(by410) != row.value(converted))
            found.push_back(std::string(row.name) + " \"" + static_cast<LPCSTR>(row.value(by410)) + "\" / \"" +
                            static_cast<LPCSTR>(row.value(converted)) + "\"");
    return found;
}
} // namespace ConvertedSettingsFields
