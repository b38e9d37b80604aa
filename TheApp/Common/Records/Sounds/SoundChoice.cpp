/*
 * Copies the number, name and m_field3; the copy constructor and operator= both go through Assign.
 */
#include "Records/Sounds/SoundChoice.h"

SoundChoice::~SoundChoice() = default;

SoundChoice& SoundChoice::Assign(const SoundChoice& source)
{
    if (&source == this)
        return *this;
    m_SoundNumber = source.m_SoundNumber;
    m_field3 = source.m_field3;
    m_SoundName = source.m_SoundName;
    return *this;
}
