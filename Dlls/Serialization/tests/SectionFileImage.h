// A scrambled section/key file as sets: every section's keys and values, unscrambled, and the sections
// the file holds more than once (a portion that split a section would show there).
#pragma once
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "CIniFile.h"

struct SectionFileImage
{
    using Keys = std::map<std::string, std::string>;

    explicit SectionFileImage(const std::string& path)
    {
        CIniFile scrambler(1);
        std::ifstream file(path, std::ios::binary);
        std::string line;
        Keys* section = nullptr;
        while (std::getline(file, line))
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            {
                const std::string name = Plain(scrambler, line.substr(1, line.size() - 2));
                if (m_sections.count(name) != 0)
                    m_repeated.insert(name);
                section = &m_sections[name];
                continue;
            }
            const size_t equals = line.find('=');
            if (section == nullptr || equals == std::string::npos)
                continue;
            (*section)[Plain(scrambler, line.substr(0, equals))] = Plain(scrambler, line.substr(equals + 1));
        }
    }

    static std::string Plain(const CIniFile& scrambler, const std::string& stored)
    {
        return static_cast<LPCSTR>(scrambler.UnscrambleValue(stored.c_str()));
    }

    std::map<std::string, Keys> m_sections;
    std::set<std::string> m_repeated;
};
