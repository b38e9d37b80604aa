// A scrambled section/key file as sets: every section's keys and values, unscrambled, the sections the
// file holds more than once (a portion that split a section shows there) and each copy's keys in order.
#pragma once
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
                m_copies.push_back({name, {}});
                continue;
            }
            const size_t equals = line.find('=');
            if (section == nullptr || equals == std::string::npos)
                continue;
            const std::string key = Plain(scrambler, line.substr(0, equals));
            (*section)[key] = Plain(scrambler, line.substr(equals + 1));
            m_copies.back().second.insert(key);
        }
    }

    static std::string Plain(const CIniFile& scrambler, const std::string& stored)
    {
        return static_cast<LPCSTR>(scrambler.UnscrambleValue(stored.c_str()));
    }

    std::map<std::string, Keys> m_sections;
    std::set<std::string> m_repeated;
    // Every copy of a section as the file holds it: its name and the keys it holds.
    std::vector<std::pair<std::string, std::set<std::string>>> m_copies;
};
