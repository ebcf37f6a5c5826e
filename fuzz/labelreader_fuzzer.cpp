// libFuzzer target for the label reader: every input is opened as label
// bytes, drawn, written, read back and drawn again in one main window.

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include "items/constants.h"
#include "shell/mainwidget.h"
#include "support/labelroundtrip.h"

namespace {
MainWidget *s_window = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Qt's message handler would print every warning of every input.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    // Never destroyed, like the window: torn down at exit, the application
    // would go before objects that still need it.
    new QApplication(*argc, *argv);
    // The settings files go to a folder of the run's own.
    static QTemporaryDir programDir;
    setProgramDirectory(programDir.path());
    s_window = new MainWidget; // lives as long as the process
    g_mainWidget = s_window;
    s_window->resize(1200, 800);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    roundTripLabel(s_window, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    return 0;
}
