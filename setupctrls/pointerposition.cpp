/*
 * Returns the pointer position from the settable source if one is set, otherwise from
 * QCursor::pos().
 */
#include "pointerposition.h"

#include <QCursor>

PointerPosition::Source &PointerPosition::source()
{
    static Source current;
    return current;
}

QPoint PointerPosition::Current()
{
    return source() ? source()() : QCursor::pos();
}
