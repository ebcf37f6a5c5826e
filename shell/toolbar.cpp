#include "shell/toolbar.h"

#include "items/actioncodes.h"

#include <QAbstractButton>

#include <initializer_list>

namespace {
struct CodeButtons {
    int code;
    std::initializer_list<const char *> names;
};

// The buttons each code switches, in switching order.
const CodeButtons kCodeButtons[] = {
    {ActionCode::ViewGroup, {"labelRotateBtn", "zoomInBtn", "zoomOutBtn", "fitWindowBtn"}},
    {ActionCode::NewOpenGroup, {"newFileBtn", "openFileBtn"}},
    {ActionCode::Save, {"saveBtn"}},
    {ActionCode::Print, {"printBtn"}},
    {ActionCode::LabelSetup, {"labelSizeBtn"}},
    {ActionCode::EditGroup, {"cutBtn", "copyBtn", "delBtn"}},
    {ActionCode::Undo, {"undoBtn"}},
    {ActionCode::Redo, {"redoBtn"}},
    {ActionCode::Paste, {"pasteBtn"}},
    {ActionCode::RecordGroup, {"updateBtn", "frontBtn", "nextBtn", "firstBtn", "lastBtn"}},
    {ActionCode::Database, {"dataBaseBtn"}},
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
