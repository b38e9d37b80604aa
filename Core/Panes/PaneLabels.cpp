/*
 * Cuts a title to its first line for a tree label.
 */
#include "Panes/PaneLabels.h"

std::string FirstTitleLine(const std::string& title)
{
    const std::string::size_type lineFeed = title.find('\n');
    if (lineFeed == std::string::npos)
        return title;
    std::string::size_type end = lineFeed;
    // A title that starts with its line feed has nothing before it to test.
    if (end > 0 && title[end - 1] == '\r')
        --end;
    return title.substr(0, end);
}
