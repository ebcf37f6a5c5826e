// The main window's label files: opening them (Open, Recent Open, the command
// line, drops), saving them, exporting the label as a picture or a PDF file,
// the recent-file list, the print scene, closing documents and leaving the
// program, and the texts the document view reports to the status bar.

#include "shell/mainwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/actioncodes.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "printing/datamanager.h"
#include "printing/printscene.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/messagewidget.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTransform>
#include <QUrl>

namespace {
const QString labelSuffix = QStringLiteral("lvz");
const QString labelFilter = QStringLiteral("lvzfile(*.lvz)");

// MessageType values of the message box.
const int warningBox = 0;
const int errorBox = 1;
const int yesNoCancelBox = 8;

// The folder of a path: everything up to and including its last "/".
QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The name a document goes by: its file name up to the first ".".
QString documentNameOf(const QString &path)
{
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return fileName.left(fileName.indexOf(QLatin1Char('.')));
}

// One spelling for every path of a file: "d/./x.lvz", "d//x.lvz" and a path
// through a link to the folder all name the same file. A file that does not
// exist yet is named by its folder's canonical path.
QString canonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = info.absoluteDir().canonicalPath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

// Runs the file dialog; start is a folder or a proposed file. A name typed
// without suffix gets the filter's, so the file is found again by the same
// filter. Returns the chosen path, or "" when the dialog was cancelled.
QString chooseFile(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                   const QString &suffix, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// One page the size of the label, turned as the picture is, filled by the
// picture. False when the file cannot be written.
bool writePdf(const QString &path, const QImage &image, const PaperItem *paper)
{
    if (image.isNull())
        return false;
    const QSizeF pageMm =
        QTransform().rotate(paper->rotate()).mapRect(QRectF(0, 0, paper->w(), paper->h())).size();
    QPrinter printer(QPrinter::PrinterResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(painter.viewport(), image);
    return painter.end();
}
}

// ---- print scene -------------------------------------------------------

void MainWidget::createPrintScene(const PaperParams &params)
{
    PrintScene::createForPrint(params);
}

// ---- opening -----------------------------------------------------------

void MainWidget::openDocument(const QString &path)
{
    if (path.isEmpty())
        return;
    if (documentHolding(path) > 0) {
        MessageWidget::instance()->showMessage(tr("File already open!"), warningBox);
        return;
    }

    currentDocumentName = documentNameOf(path);
    g_openFilePath = folderOf(path);
    IOManager::instance()->writeConfig();

    CenterTabWidget *tabs = form->mainCenterWidget->tabWidget();
    const int tabsBefore = tabs->count();
    const bool read = IOManager::instance()->openLabelFile(path);
    if (read && tabs->count() > tabsBefore) {
        updateRecentFiles(path, false);
        openDocuments.insert(tabs->count() - 1, path);
        if (g_dataManager)
            g_dataManager->loadDatabase(g_databasePath);
        return;
    }

    // Neither a missing file nor one that holds no label is offered again.
    if (!QFileInfo(path).isFile())
        MessageWidget::instance()->showMessage(tr("File does not exist or path error!"), warningBox);
    else
        MessageWidget::instance()->showMessage(tr("The file is not a label file!"), errorBox);
    updateRecentFiles(path, true);
}

void MainWidget::action_open_triggered()
{
    openDocument(chooseFile(this, tr("Open"), g_openFilePath, labelFilter, labelSuffix,
                            QFileDialog::AcceptOpen));
}

void MainWidget::openRecentFileSlot(QAction *action)
{
    if (action)
        openDocument(action->data().toString());
}

void MainWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void MainWidget::dropEvent(QDropEvent *event)
{
    // A drop opens one label file: the first local file whose suffix is
    // exactly the label suffix.
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).suffix() == labelSuffix) {
            event->acceptProposedAction();
            openDocument(path);
            return;
        }
    }
}

// ---- recent files ----------------------------------------------------

void MainWidget::updateRecentFiles(const QString &path, bool remove)
{
    g_recentFiles.removeAll(path);
    if (!remove)
        g_recentFiles.prepend(path);
    while (g_recentFiles.size() > kRecentFilesLimit)
        g_recentFiles.removeLast();
    rebuildRecentFileActions();
    IOManager::instance()->writeConfig();
}

void MainWidget::rebuildRecentFileActions()
{
    setActionStates({{ActionCode::RecentFiles, !g_recentFiles.isEmpty()}});
    // Later: an entry being triggered may be what rebuilds the list.
    for (QAction *action : qAsConst(m_recentFileActions))
        action->deleteLater();
    m_recentFileActions.clear();
    for (const QString &path : qAsConst(g_recentFiles)) {
        auto *action = new QAction(path, this);
        action->setData(path);
        m_recentFileActions.append(action);
    }
    form->mainTitleWidget->setRecentFiles(m_recentFileActions);
}

// ---- saving and exporting --------------------------------------------

int MainWidget::documentHolding(const QString &path, int except) const
{
    const QString wanted = canonicalPath(path);
    for (auto it = openDocuments.cbegin(); it != openDocuments.cend(); ++it) {
        if (it.key() != except && !it.value().isEmpty() && canonicalPath(it.value()) == wanted)
            return it.key();
    }
    return -1;
}

bool MainWidget::writeDocument(int index, const QString &path)
{
    // Two tabs on one file would each overwrite the other's edits.
    if (documentHolding(path, index) > 0) {
        MessageWidget::instance()->showMessage(tr("File already open!"), warningBox);
        return false;
    }
    g_saveFilePath = folderOf(path);
    IOManager::instance()->writeConfig();

    if (!IOManager::instance()->saveLabelFile(path)) {
        MessageWidget::instance()->showMessage(tr("The file could not be saved!"), errorBox);
        return false;
    }
    updateRecentFiles(path, false);
    openDocuments.insert(index, path);

    const QString name = documentNameOf(path);
    if (index < tabNames.size())
        tabNames[index] = name;
    form->mainCenterWidget->setCurrentTabName(name);
    return true;
}

bool MainWidget::action_save_triggered()
{
    const int index = form->mainCenterWidget->tabWidget()->currentIndex();
    if (index <= 0 || !g_currentScene)
        return false;

    QString path = openDocuments.value(index);
    if (path.isEmpty()) {
        path = chooseFile(this, tr("Save"), g_saveFilePath + tabNames.value(index), labelFilter,
                          labelSuffix, QFileDialog::AcceptSave);
        if (path.isEmpty())
            return false;
    }
    if (!writeDocument(index, path))
        return false;
    setActionStates({{ActionCode::Save, false}});
    showPaperText(index);
    return true;
}

void MainWidget::action_saveas_triggered()
{
    const int index = form->mainCenterWidget->tabWidget()->currentIndex();
    if (index <= 0 || !g_currentScene)
        return;
    const QString path = chooseFile(this, tr("Save As"), g_saveFilePath + tabNames.value(index),
                                    labelFilter, labelSuffix, QFileDialog::AcceptSave);
    // The document keeps its modified state: Save As copies what is shown.
    if (!path.isEmpty() && writeDocument(index, path))
        showPaperText(index);
}

void MainWidget::exportCurrentLabel(const QString &title, const QString &filter, const QString &suffix)
{
    const int index = form->mainCenterWidget->tabWidget()->currentIndex();
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    if (index <= 0 || !paper)
        return;
    const QString path = chooseFile(this, title, g_saveFilePath + tabNames.value(index), filter, suffix,
                                    QFileDialog::AcceptSave);
    if (path.isEmpty())
        return;
    g_saveFilePath = folderOf(path);
    IOManager::instance()->writeConfig();

    const QImage image = paper->renderToImage();
    // A picture takes the format its file's suffix names.
    const bool written = suffix == QLatin1String("pdf") ? writePdf(path, image, paper) : image.save(path);
    if (!written)
        MessageWidget::instance()->showMessage(tr("The file could not be exported!"), errorBox);
}

void MainWidget::action_saveasjpg_triggered()
{
    exportCurrentLabel(tr("Save As Image"), QStringLiteral("jpgfile(*.jpg)"), QStringLiteral("jpg"));
}

void MainWidget::action_saveaspng_triggered()
{
    exportCurrentLabel(tr("Save As Image"), QStringLiteral("pngfile(*.png)"), QStringLiteral("png"));
}

void MainWidget::action_saveaspdf_triggered()
{
    exportCurrentLabel(tr("Save As PDF"), QStringLiteral("pdffile(*.pdf)"), QStringLiteral("pdf"));
}

// ---- closing ---------------------------------------------------------

bool MainWidget::confirmCloseCurrentDocument()
{
    // The tab's modified mark follows the Save command's enabled state.
    if (!form->mainCenterWidget->isCurrentTabModified())
        return true;
    switch (MessageWidget::instance()->showMessage(tr("Do you want to save the file?"), yesNoCancelBox)) {
    case 1:
        return action_save_triggered();
    case 2:
        return true;
    default:
        return false;
    }
}

void MainWidget::action_exit_triggered()
{
    if (closeAllDocuments())
        close();
    else
        setActionStates({{ActionCode::Save, form->mainCenterWidget->isCurrentTabModified()}});
}

// ---- status texts ----------------------------------------------------

void MainWidget::showPaperText(int index)
{
    const PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    if (!paper)
        return;
    emit paperTextChanged(tr("Label:") + QStringLiteral("(%1)%2mm*%3mm")
                                             .arg(tabNames.value(index))
                                             .arg(paper->w())
                                             .arg(paper->h()));
}

void MainWidget::mouseMovePosSlot(QPointF pos)
{
    if (!g_currentScene)
        return;
    // A document whose stored zoom is 0 shows at the zoom the conversion uses.
    const double zoom = UnitConversion::usableZoom(g_currentScene->paperItem());
    emit locationTextChanged(tr("Location:") + QStringLiteral("%1mm %2mm")
                                                   .arg(UnitConversion::pxToMmUnzoomed(pos.x()) / zoom, 0, 'f', 2)
                                                   .arg(UnitConversion::pxToMmUnzoomed(pos.y()) / zoom, 0, 'f', 2));
}
