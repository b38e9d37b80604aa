// The bracket around every file step of a library screen (screen kind 2): the device manager, the
// picture manager and the user manager are told before and after, whatever the step's result. For
// the other kinds it sends nothing. What the three answer is not relied on.
#pragma once

class LibraryScreenBracket
{
public:
    // Without the user manager where the build's format does not tell it.
    LibraryScreenBracket(int screenKind, bool tellsUserManager = true);
    ~LibraryScreenBracket();
    LibraryScreenBracket(const LibraryScreenBracket&) = delete;
    LibraryScreenBracket& operator=(const LibraryScreenBracket&) = delete;

private:
    bool m_open = false;
    bool m_tellsUserManager = true;
};
