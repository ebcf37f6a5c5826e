// The main window's label-stock commands: New with its dialog, Label Setup
// (one undoable step), the paper's quarter turn and the zoom steps, and how a
// changed stock reaches the paper, the view and the paper defaults.

#include "shell/mainwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/labelsizeset.h"
#include "canvas/newfilebuild.h"
#include "canvas/paperitem.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/footwidget.h"

#include <QGraphicsView>
#include <QTransform>
#include <QUndoStack>

namespace {
// Each zoom step scales by this much, within the open range of the limits.
constexpr double kZoomStep = 1.25;
// Both limits are exclusive and only the step commands test them; a step that would reach or pass
// one is not taken.
constexpr double kZoomMax = 20.0;
constexpr double kZoomMin = 0.4;
constexpr int kQuarterTurn = 90;

// The snapshot includes the turn and the zoom, so a set of parameters built from it keeps what a
// dialog does not offer.
PaperParams paperParamsOf(const PaperItem *paper)
{
    PaperParams p;
    p.w = paper->w();
    p.h = paper->h();
    p.colcount = paper->colcount();
    p.colspacing = paper->colspacing();
    p.horoffset = paper->horoffset();
    p.veroffset = paper->veroffset();
    p.moreselect = paper->moreselect();
    p.shapeindex = paper->shapeindex();
    p.rotate = paper->rotate();
    p.zoomfactor = paper->zoomfactor();
    return p;
}
}

// ---- New -----------------------------------------------------------------

void MainWidget::action_new_triggered()
{
    // The presets come from the shared paper defaults, which New and Label Setup both overwrite,
    // so the dialog proposes the stock that was applied last.
    auto *dialog = new NewFileBuild(this);
    // The slots that run inside exec() read the dialog's fields through this pointer, so it has to
    // be set before the dialog starts.
    newLabelDialog = dialog;
    dialog->setLabelWidth(int(g_paperWidth));
    dialog->setLabelHeight(int(g_paperHeight));
    dialog->setColCount(g_paperColCount);
    dialog->setColSpacing(g_paperColSpacing);
    dialog->setLeftRight(g_paperHorOffset);
    dialog->setUpDown(g_paperVerOffset);
    dialog->setMoreSet(g_paperMoreSelect);
    dialog->setShapeIndex(g_paperShapeIndex);
    dialog->setModal(true);
    dialog->setPrinterList(g_printerList);
    dialog->setCurrentPrinter(g_printerName);

    // Connected only after the presets, so presetting the printer is no choice.
    connect(dialog, &NewFileBuild::onCurrentDiverChangedSignal, form->mainFootWidget,
            &FootWidget::setCurrentDiverBox);
    connect(dialog, &NewFileBuild::onCurrentDiverChangedSignal, this, &MainWidget::setPrinterDefalt);
    connect(dialog, &NewFileBuild::newLabelToolButtonClickedSignal, this, &MainWidget::newLabelToolButtonClickedSlot);
    connect(dialog, &NewFileBuild::onToolBtnClickedSignal, this, &MainWidget::printProperty);
    dialog->exec();

    // Everything the dialog reports arrives while it runs; afterwards it only
    // holds the gallery view, which it hands back when it goes.
    if (newLabelDialog == dialog)
        newLabelDialog = nullptr;
    // The dialog is a child of the main window; without this, one more hidden dialog would stay
    // alive after each New until the window itself goes.
    dialog->deleteLater();
}

// Works only while the New dialog is open. Without it the defaults stay as they are and nothing is
// written.
void MainWidget::storeNewLabelDefaults()
{
    if (!newLabelDialog)
        return;
    g_paperWidth = newLabelDialog->labelWidth();
    g_paperHeight = newLabelDialog->labelHeight();
    g_paperColCount = newLabelDialog->colCount();
    g_paperColSpacing = newLabelDialog->colSpacing();
    g_paperHorOffset = newLabelDialog->horOffset();
    g_paperVerOffset = newLabelDialog->verOffset();
    g_paperShapeIndex = newLabelDialog->shapeIndex();
    g_paperMoreSelect = newLabelDialog->isMoreSetChecked();
    IOManager::instance()->writeConfig();
}

// Runs while the dialog is still open. The values travel through the stored defaults, so the new
// tab and the next New start from the same numbers.
void MainWidget::newLabelToolButtonClickedSlot()
{
    storeNewLabelDefaults();

    PaperParams params;
    params.w = g_paperWidth;
    params.h = g_paperHeight;
    params.colcount = g_paperColCount;
    params.colspacing = g_paperColSpacing;
    params.horoffset = g_paperHorOffset;
    params.veroffset = g_paperVerOffset;
    params.moreselect = g_paperMoreSelect;
    params.shapeindex = g_paperShapeIndex;
    // A new label starts upright and unscaled, whatever turn or zoom the document shown before it
    // had.
    params.rotate = 0;
    params.zoomfactor = 1.0;
    createLabelTab(0, params, QString());

    // The new tab is taken to be the last one. Tab 0 holds no document, so with one label open the
    // count is 2 and its index is 1.
    const int index = form->mainCenterWidget->tabWidget()->count() - 1;
    // An empty path marks a document without a file: Save then asks for a name, and the search for
    // an already open file skips it. Assigning also replaces any path left under this index.
    openDocuments[index] = QString();
    // Only the name is looked up by index; the size comes from the current scene, so the new
    // label's scene must be current by now.
    showPaperText(index);
}

// ---- Label Setup -----------------------------------------------------------

void MainWidget::action_papersettings_triggered()
{
    if (!g_currentScene || !g_currentScene->paperItem())
        return;
    const PaperItem *paper = g_currentScene->paperItem();

    auto *dialog = new LabelSizeSet(this);
    labelSetupDialog = dialog;
    // The presets are read from the paper and not from the defaults, because the document shown
    // may use another stock than the one applied last.
    dialog->setLabelWidth(int(paper->w()));
    dialog->setLabelHeight(int(paper->h()));
    dialog->setColSpacing(paper->colspacing());
    dialog->setColCount(paper->colcount());
    dialog->setLeftRight(paper->horoffset());
    dialog->setUpDown(paper->veroffset());
    dialog->setMoreSet(paper->moreselect());
    dialog->setShapeIndex(paper->shapeindex());
    dialog->setPrinterList(g_printerList);
    dialog->setCurrentPrinter(g_printerName);

    connect(dialog, &LabelSizeSet::onCurrentDiverChangedSignal, form->mainFootWidget,
            &FootWidget::setCurrentDiverBox);
    connect(dialog, &LabelSizeSet::onCurrentDiverChangedSignal, this, &MainWidget::setPrinterDefalt);
    connect(dialog, &LabelSizeSet::newLabelToolButtonClickedSignal, this,
            &MainWidget::modifyLabelToolButtonClickedSlot);
    connect(dialog, &LabelSizeSet::onSetToolButtonClickedSignal, this, &MainWidget::printProperty);
    dialog->exec();

    if (labelSetupDialog == dialog)
        labelSetupDialog = nullptr;
    dialog->deleteLater();
}

void MainWidget::modifyLabelToolButtonClickedSlot()
{
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    if (!paper || !labelSetupDialog)
        return;
    // Taken before anything is applied, since applying overwrites the very values that undo needs.
    const PaperParams oldParams = paperParamsOf(paper);

    // Starting from the old values carries the turn over; the dialog fields below replace only the
    // stock.
    PaperParams newParams = oldParams;
    newParams.w = labelSetupDialog->labelWidth();
    newParams.h = labelSetupDialog->labelHeight();
    newParams.colcount = labelSetupDialog->colCount();
    newParams.colspacing = labelSetupDialog->colSpacing();
    newParams.horoffset = labelSetupDialog->horOffset();
    newParams.veroffset = labelSetupDialog->verOffset();
    newParams.moreselect = labelSetupDialog->moreSet();
    newParams.shapeindex = labelSetupDialog->shapeIndex();

    applyPaperProperties(newParams);
    // The stack takes ownership of the command and calls its redo() during the push, so redo()
    // meets a paper that already has the new values.
    g_currentScene->undoStack()->push(new PaperPropertyUndoCommand(paper, oldParams, newParams));
}

// ---- applying a stock --------------------------------------------------------

void MainWidget::applyPaperProperties(const PaperParams &params)
{
    // The defaults are stored before the check for a paper, so they are kept even when no document
    // is open.
    g_paperWidth = params.w;
    g_paperHeight = params.h;
    g_paperColCount = params.colcount;
    g_paperColSpacing = params.colspacing;
    g_paperHorOffset = params.horoffset;
    g_paperVerOffset = params.veroffset;
    g_paperMoreSelect = params.moreselect;
    g_paperShapeIndex = params.shapeindex;
    IOManager::instance()->writeConfig();

    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    if (!paper)
        return;
    // Read before the setters below replace it, because zoomItems() needs the old and the new
    // zoom. The zoom in params is not used; the new one is always the fit.
    const double oldZoom = paper->zoomfactor();
    // The paper keeps its own turn: a stock change is fitted as the label is shown.
    const double newZoom = calcFitZoom(params.w, params.h, params.rotate);
    paper->setW(params.w);
    paper->setH(params.h);
    paper->setColcount(params.colcount);
    paper->setColspacing(params.colspacing);
    paper->setHoroffset(params.horoffset);
    paper->setVeroffset(params.veroffset);
    paper->setMoreselect(params.moreselect);
    paper->setShapeindex(params.shapeindex);
    paper->setZoomfactor(newZoom);

    // The scene rectangle is derived from width and height alone; the turn is left to the view's
    // transform.
    const QRectF rect = PaperItem::sceneRectFor(params.w, params.h);
    g_currentScene->setSceneRect(rect);
    if (QGraphicsView *view = currentView())
        view->centerOn(rect.center());
    g_currentScene->zoomItems(oldZoom, newZoom);

    // Comes after the setters because the text reads the size back from the paper.
    showPaperText(form->mainCenterWidget->tabWidget()->currentIndex());
}

// ---- paper turn ----------------------------------------------------------------

void MainWidget::action_paperrotate_triggered()
{
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    if (!paper)
        return;
    const int oldAngle = paper->rotate();
    // Switches between two positions: 0 gives 90, and 90 would give 180, which is above 90, so it
    // goes back to 0.
    const int newAngle = oldAngle + kQuarterTurn > kQuarterTurn ? 0 : oldAngle + kQuarterTurn;
    setPaperRotation(paper, newAngle);
    g_currentScene->undoStack()->push(new PaperRotateUndoCommand(paper, oldAngle, newAngle));
}

// A null pointer or an object of another class fails the cast and changes nothing. The view and
// scene used are the current ones, so the paper should be the one on show.
void MainWidget::setPaperRotation(QObject *paperObject, int rotate)
{
    auto *paper = qobject_cast<PaperItem *>(paperObject);
    if (!paper)
        return;
    paper->setRotate(rotate);
    // The transform is replaced, not added to: setting 90 twice still shows 90, and 0 brings the
    // label upright again. It carries no scale, as zoom goes through zoomItems().
    if (QGraphicsView *view = currentView())
        view->setTransform(QTransform().rotate(rotate));
    // A quarter turn swaps the sides that have to fit the view, so the zoom is fitted again for
    // the new angle.
    if (g_currentScene)
        g_currentScene->zoomItems(paper->zoomfactor(), calcFitZoom(paper->w(), paper->h(), rotate));
}

// ---- zoom ------------------------------------------------------------------------

void MainWidget::applyZoom(double zoom)
{
    // The callers have already checked that there is a scene with a paper; it is not checked again
    // here.
    PaperItem *paper = g_currentScene->paperItem();
    const double current = UnitConversion::usableZoom(paper);
    // Exact comparison is enough, because a step stopped at a limit passes back the same value
    // that was read.
    if (zoom != current) {
        g_currentScene->zoomItems(current, zoom);
        g_currentScene->update();
    }
    // Re-centred also when the zoom stays, so the command always shows the label.
    if (QGraphicsView *view = currentView())
        view->centerOn(g_currentScene->sceneRect().center());
}

void MainWidget::action_zoomin_triggered()
{
    if (!g_currentScene || !g_currentScene->paperItem())
        return;
    const double zoom = UnitConversion::usableZoom(g_currentScene->paperItem());
    // From 1.0, thirteen steps lead to about 18.19; the next would be about 22.74, over the limit
    // of 20, so the zoom stays.
    applyZoom(zoom * kZoomStep < kZoomMax ? zoom * kZoomStep : zoom);
}

void MainWidget::action_zoomout_triggered()
{
    if (!g_currentScene || !g_currentScene->paperItem())
        return;
    const double zoom = UnitConversion::usableZoom(g_currentScene->paperItem());
    // From 1.0 the steps give 0.8, 0.64, 0.512 and 0.4096; the next, about 0.328, is below 0.4, so
    // the zoom stays.
    applyZoom(zoom / kZoomStep > kZoomMin ? zoom / kZoomStep : zoom);
}

void MainWidget::action_zoomfit_triggered()
{
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;
    if (!paper)
        return;
    // The step limits are not applied to the fit. At a fit of 24, zooming in would change nothing,
    // while zooming out would give 19.2.
    applyZoom(calcFitZoom(paper->w(), paper->h(), paper->rotate()));
}
