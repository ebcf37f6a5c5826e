// The main window's print command: the print preview dialog wired to the
// print renderer and the print scene, the printer choice and the driver
// settings, and the remembered serial numbers advanced after a job.

#include "shell/mainwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/actioncodes.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "platform/printerproperties.h"
#include "printing/datamanager.h"
#include "printing/printermanager.h"
#include "printing/printmanagement.h"
#include "printing/printrender.h"
#include "printing/printscene.h"
#include "printing/serialnumber.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/footwidget.h"
#include "shell/messagewidget.h"

#include <QGraphicsView>

// Opens the print preview and wires the dialog, the renderer and the print scene together. Nothing
// is printed in this method: it returns while the dialog is still open, and the rest runs through
// the signals connected here, from the print button to renderPrint() and from memoryRecord to
// printRecord().
void MainWidget::multiPrint()
{
    if (!g_currentScene)
        return;
    // printRecord() does its work only while this flag is set and clears it when done, so it has
    // to be set before a job can report back.
    printing = true;
    emit cancelItemSelected();

    auto *dialog = new PrintManagement();
    // Modality has to be set before show(), since changing it on a visible window has no effect.
    // Unlike exec(), show() returns at once, so the connections below are made before the event
    // loop delivers a click.
    dialog->setModal(true);
    dialog->show();

    PrintRender *renderer = PrintRender::instance();
    // Connected before init(), so that the dialog also gets this signal if init() emits it.
    connect(renderer, &PrintRender::onlyFixeddata, dialog, &PrintManagement::setTabViewVisable);
    renderer->init();
    renderer->setCopyNumber(1);
    connect(dialog, &PrintManagement::on_printProToolButton_signal, renderer, &PrintRender::printProperty);

    PrintScene *scene = g_printScene;
    // Without a view on the print scene there is nothing to embed or zoom, so the zoom buttons
    // stay unconnected; the record and print connections below are made either way.
    if (scene && !scene->views().isEmpty()) {
        dialog->setPreviewView(scene->views().constFirst());
        scene->viewzoomFit();
        connect(dialog, &PrintManagement::on_zoomOutBtn_signal, scene, &PrintScene::viewzoomIn);
        connect(dialog, &PrintManagement::on_zoomInBtn_signal, scene, &PrintScene::viewzoomOut);
        connect(dialog, &PrintManagement::on_fitWindowBtn_signal, scene, &PrintScene::viewzoomFit);
    }
    connect(dialog, &PrintManagement::on_firstBtn_signal, renderer, &PrintRender::viewFirstrecord);
    connect(dialog, &PrintManagement::on_lastBtn_signal, renderer, &PrintRender::viewLastrecord);
    connect(dialog, &PrintManagement::on_frontBtn_signal, renderer, &PrintRender::viewPreviousrecord);
    connect(dialog, &PrintManagement::on_nextBtn_signal, renderer, &PrintRender::viewNextrecord);
    connect(dialog, &PrintManagement::on_printNumberSpinBox_valueChanged_signal, renderer,
            &PrintRender::setRenderNumber);
    // The way back of the connection above: the dialog's number goes to the renderer, and a number
    // the renderer emits returns to the dialog.
    connect(renderer, &PrintRender::rectifyNumber, dialog, &PrintManagement::on_printNumberSpinBox_valueChanged);
    connect(dialog, &PrintManagement::on_lineEdit_textEdited_signal, renderer, &PrintRender::setCurrentIndex);
    connect(renderer, &PrintRender::currentIndexSignal, dialog, &PrintManagement::changeLinEditPage);
    connect(dialog, &PrintManagement::on_copySpinBox_valueChanged_signal, renderer, &PrintRender::setCopyNumber);
    connect(renderer, &PrintRender::leftRecord, dialog, &PrintManagement::setLeftRecordValid);
    connect(renderer, &PrintRender::rightRecord, dialog, &PrintManagement::setRightRecordValid);
    connect(renderer, &PrintRender::rectifyNumber, dialog, &PrintManagement::setDataBaseBtn);
    // The renderer outlives every job: one connection to the window serves them all.
    connect(renderer, &PrintRender::memoryRecord, this, &MainWidget::printRecord, Qt::UniqueConnection);
    // This method runs once per print command with the same two objects, so without the unique
    // flag a second command would show each failure twice.
    connect(renderer, &PrintRender::printFailed, this, &MainWidget::printFailedSlot, Qt::UniqueConnection);

    const int tab = form->mainCenterWidget->tabWidget()->currentIndex();
    // value() gives an empty string for a tab without an entry, which leaves the caption alone.
    dialog->setFileName(tr("File Name:") + tabNames.value(tab));
    connect(dialog, &PrintManagement::on_printToolButton_signal, renderer, &PrintRender::renderPrint);
    if (g_dataManager && !g_dataManager->getTabelname().isEmpty())
        dialog->setRecordModel(g_dataManager->m_model);
    connect(dialog, &PrintManagement::printerChanged, this, &MainWidget::setPrinterDefalt);
    connect(dialog, &PrintManagement::printerChanged, form->mainFootWidget, &FootWidget::setCurrentDiverBox);
}

// Type 1 gives the box the title "Error" (1 % 3 = 1) and a single Confirm button (1 / 3 = 0). The
// call returns only when the box is closed.
void MainWidget::printFailedSlot(const QString &message)
{
    MessageWidget::instance()->showMessage(tr("Printing failed: %1").arg(message), 1);
}

// Positions count from 1, and anything lower is read as 1, so position 0 gives the same value as
// position 1.
QString MainWidget::serialValueAt(int addorsub, int interval, int repeat, int count, const QString &start,
                                  int position)
{
    // The position counts on from the start whatever the run's length.
    Q_UNUSED(count)
    return SerialNumber::valueAt(start, addorsub, interval, repeat, qMax(position, 1));
}

// Moves the remembered counters on after a job. With 5 labels printed it asks for position 6, the
// value the next job starts with, and writes it into the element's text.
void MainWidget::printRecord(int printed)
{
    if (!printing)
        return;
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    bool changed = false;
    if (paper) {
        for (QGraphicsItem *child : paper->childItems()) {
            // Plain graphics items give null here and are skipped along with objects that are not
            // a BaseItem.
            auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject());
            // The kinds are picked by enum range, so the order of BaseItem's item types decides
            // which elements can count. An element without a "memory" property reads as false.
            if (!element || element->itemtype() < BaseItem::Text || element->itemtype() > BaseItem::QRCode
                || !element->property("memory").toBool())
                continue;
            const QStringList texts = element->property("text").toStringList();
            if (texts.isEmpty())
                continue;
            const QString text = texts.first();
            const QString last = SerialNumber::lastDigitRun(text);
            if (last.isEmpty())
                continue;
            const QString value =
                serialValueAt(element->property("addorsub").toInt(), element->property("interval").toInt(),
                              element->property("repeat").toInt(), printed + 1, last, printed + 1);
            // Every occurrence of the counter's digits goes; the new value
            // takes the place of the last one.
            QStringList pieces = text.split(last, Qt::KeepEmptyParts, Qt::CaseSensitive);
            // With "No12X", the digits "12" and the new value "13", the pieces "No" and "X" become
            // "No", "13", "X" and join to "No13X".
            pieces.insert(pieces.size() - 1, value);
            const QString advanced = pieces.join(QString());
            if (advanced != text)
                changed = true;
            element->setProperty("text", QStringList{advanced});
        }
    }
    // The advanced numbers are remembered once the label is saved.
    if (changed)
        setActionStates({{ActionCode::Save, true}});
    printing = false;
}

void MainWidget::printProperty(WId owner)
{
    // A printer chosen in the program goes before the system's default one.
    const QString printer = g_printerName.isEmpty() ? PrinterManager::instance()->defaultPrinterName() : g_printerName;
    PrinterProperties::edit(printer, QWidget::find(owner));
}
