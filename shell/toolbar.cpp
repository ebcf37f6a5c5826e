#include "shell/toolbar.h"

#include <QAbstractButton>

#include <initializer_list>

namespace {
struct CodeButtons {
    int code;
    std::initializer_list<const char *> names;
};

// The buttons each code switches, in switching order.
const CodeButtons kCodeButtons[] = {
    {0, {"labelRotateBtn", "zoomInBtn", "zoomOutBtn", "fitWindowBtn"}},
    {1, {"newFileBtn", "openFileBtn"}},
    {4, {"saveBtn"}},
    {14, {"printBtn"}},
    {15, {"labelSizeBtn"}},
    {0x1001, {"cutBtn", "copyBtn", "delBtn"}},
    {0x1002, {"undoBtn"}},
    {0x1003, {"redoBtn"}},
    {0x1007, {"pasteBtn"}},
    {0x4001, {"updateBtn", "frontBtn", "nextBtn", "firstBtn", "lastBtn"}},
    {0x4002, {"dataBaseBtn"}},
};
}

void ToolBar::setActionEnabled(int code, bool enabled)
{
    for (const CodeButtons &entry : kCodeButtons) {
        if (entry.code != code)
            continue;
        for (const char *name : entry.names) {
            if (auto *button = findChild<QAbstractButton *>(QLatin1String(name)))
                button->setEnabled(enabled);
        }
        return;
    }
}
