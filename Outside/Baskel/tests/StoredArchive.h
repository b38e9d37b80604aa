// Test helper: the bytes of a stored (uncompressed) ZIP archive of the given entries, built by hand so
// that a test can hold names our own writer would never store.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::string StoredArchive(const std::vector<std::pair<std::string, std::string>>& entries);

// The text the given number of times over, for names and data of a chosen size.
std::string Repeat(const std::string& text, int times);
