/*
 * Builds a line edit that leaves context-menu requests to its parent.
 */
#include "properties/editors/lxbaselineedit.h"

LXBaseLineEdit::LXBaseLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}
