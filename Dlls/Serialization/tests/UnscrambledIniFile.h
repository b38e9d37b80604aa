// A scrambled section/key file as a test reads it back: every section with its keys and values in
// plain text, keys of a repeated section joined, and how often each section header occurs.
#pragma once
#include <map>
#include <string>

struct UnscrambledIniFile
{
    using Keys = std::map<std::string, std::string>;

    explicit UnscrambledIniFile(const std::string& path);

    bool Has(const std::string& section, const std::string& key) const;
    // The key's value, empty when it is missing.
    std::string Value(const std::string& section, const std::string& key) const;

    bool read = false;
    std::map<std::string, Keys> sections;
    std::map<std::string, int> headers;
};
