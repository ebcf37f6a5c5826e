/*
 * Counts what one document's reading takes, with a current budget per thread that nested Scopes
 * swap and restore.
 */
#include "items/documentbudget.h"

namespace {
thread_local DocumentBudget *t_current = nullptr;
}

DocumentBudget *DocumentBudget::current()
{
    return t_current;
}

bool DocumentBudget::takePictureBytes(qint64 bytes)
{
    // Comparing with what is left avoids the overflow that adding a huge bytes value to the count
    // could cause.
    if (bytes < 0 || bytes > kPictureBytes - m_pictureBytes)
        return false;
    m_pictureBytes += bytes;
    return true;
}

int DocumentBudget::takeTextCharacters(int wanted)
{
    const int taken = qBound(0, wanted, kTextCharacters - m_textCharacters);
    m_textCharacters += taken;
    return taken;
}

DocumentBudget::Scope::Scope(DocumentBudget *budget)
    : m_previous(t_current)
{
    t_current = budget;
}

DocumentBudget::Scope::~Scope()
{
    t_current = m_previous;
}
