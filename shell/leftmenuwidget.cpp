#include "shell/leftmenuwidget.h"

#include "shell/helper.h"

#include <initializer_list>

namespace {
struct CodeButtons {
    int code;
    std::initializer_list<const char *> names;
};

// The palette buttons each code switches, in switching order.
const CodeButtons kCodeButtons[] = {
    {0x2001, {"text", "richtext", "barcode", "qrcode", "image", "rects", "fonticon", "blackWhite"}},
    {0x200a, {"blackWhite"}},
    {0x3001, {"rotate", "lay", "alignment"}},
    {0x3004, {"alignment"}},
    {0x3005, {"rotate"}},
    {0x3006, {"lay"}},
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
