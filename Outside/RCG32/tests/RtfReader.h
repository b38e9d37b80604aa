// Reads a Rich Text Format file back as a word processor would show its text: paragraph and row ends
// as "\n", cell ends as "|", page breaks as "\f", hexadecimal escapes as their bytes; the font and
// colour tables, pictures and field instructions are skipped.
#pragma once
#include <string>

std::string RtfPlainText(const std::string& rtf);
