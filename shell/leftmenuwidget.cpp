#include "shell/leftmenuwidget.h"

#include "items/actioncodes.h"
#include "shell/helper.h"

#include <initializer_list>

namespace {
struct CodeButtons {
    int code;
    std::initializer_list<const char *> names;
};

// The palette buttons each code switches, in switching order.
const CodeButtons kCodeButtons[] = {
    {ActionCode::InsertGroup, {"text", "richtext", "barcode", "qrcode", "image", "rects", "fonticon", "blackWhite"}},
    {ActionCode::Reverse, {"blackWhite"}},
    {ActionCode::ArrangeGroup, {"rotate", "lay", "alignment"}},
    {ActionCode::AlignMenu, {"alignment"}},
    {ActionCode::RotateMenu, {"rotate"}},
    {ActionCode::LayerMenu, {"lay"}},
};

const QString kPaletteBackground = QStringLiteral("#f7f7f7");
}

void LeftMenuWidget::setActionEnabled(int code, bool enabled)
{
    for (const CodeButtons &entry : kCodeButtons) {
        if (entry.code != code)
            continue;
        for (const char *name : entry.names) {
            QWidget *button = findChild<QWidget *>(QLatin1String(name));
            if (!button)
                continue;
            button->setEnabled(enabled);
            // A disabled button shows grey text, so its state reads at a glance.
            Helper::instance()->setSideButtonStyle(button,
                                                   enabled ? QStringLiteral("black") : QStringLiteral("#5d5d5d"),
                                                   kPaletteBackground, kPaletteBackground);
        }
        return;
    }
}
