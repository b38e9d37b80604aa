// Label texts shared by the project tree and the compare tree.
#pragma once

#include <string>

// The first line of a popup screen's title: the text before its first line feed, without the carriage
// return that stands right before that line feed. A title without a line feed comes back whole.
std::string FirstTitleLine(const std::string& title);
