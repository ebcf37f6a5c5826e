#include "shell/mainwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/graphicsview.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/actioncodes.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "printing/databasemanagement.h"
#include "printing/datamanager.h"
#include "printing/printermanager.h"
#include "properties/itemmanager.h"
#include "shell/actionbuttonenable.h"
#include "shell/actionmaps.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/footwidget.h"
#include "shell/helper.h"
#include "shell/imagehelper.h"
#include "shell/leftmenuwidget.h"
#include "shell/loginwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/toolbar.h"
#include "web/updatewidget.h"
#include "web/versionmanager.h"
#include "web/loadbarcodejs.h"
#include "web/loadfonticonjs.h"
#include "web/loadloginjs.h"
#include "web/loadrichtextjs.h"
#include "web/loadtemplatejs.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QMimeData>
#include <QScrollBar>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWebView>

#include <algorithm>

namespace {
// The fit zoom leaves this much room round the label, and keeps room for the
// property area when it is about to be shown but not laid out yet.
const int fitMargin = 100;
const int hiddenPanelReserve = 310;
}

void loadStyleSheet(const QString &path)
{
    QFile file(path);
    QString sheet;
    if (file.open(QIODevice::ReadOnly)) {
        sheet = QString::fromUtf8(file.readAll());
        file.close();
    }
    qApp->setStyleSheet(sheet);
}

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
    , form(new Form)
{
    setupUi();
    g_defaultText = tr("Please Input Content");

    showMaximized();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    form->mainCenterWidget->setPropertyPanelVisible(false);
    ActionButtonEnable::instance()->setWidgets(form->mainToolWidget, form->mainLeftMenuWidget,
                                               form->mainTitleWidget, form->mainCenterWidget);
    initActionStates();

    g_printerList = PrinterManager::instance()->labelPrinterNames();
    g_printerName = PrinterManager::instance()->defaultPrinterName();
    FootWidget *foot = form->mainFootWidget;
    foot->setPrinterList(g_printerList);
    foot->setCurrentDiverBox(g_printerName);

    setAcceptDrops(true);

    IOManager::instance()->readConfig();

    if (g_recentFiles.size() > kRecentFilesLimit)
        g_recentFiles.erase(g_recentFiles.begin() + kRecentFilesLimit, g_recentFiles.end());
    rebuildRecentFileActions();

    VersionManager::instance()->loadVersion();
    form->mainTitleWidget->setTitleVersion(g_version);

    tabNames = QStringList{tr("Startup Page")};

    adoptDataManager();
    createDataImportDialog();

    connect(g_dataManager, &DataManager::datapathChanged, foot, &FootWidget::setSqlstate);

    // The chrome's commands go to the dispatchers by signature.
    MainTitleWidget *title = form->mainTitleWidget;
    connect(title, SIGNAL(onFileMenuActionSignals(int)), this, SLOT(onFileMenuActionTriggereds(int)));
    connect(title, &MainTitleWidget::recentOpenSignal, this, &MainWidget::openRecentFileSlot);
    connect(title, SIGNAL(onFileExtensionMenuSignals(int)), this, SLOT(onFileExtensionMenuActionTriggereds(int)));
    connect(form->mainToolWidget, SIGNAL(onToolButtonTriggeredSignal(QString)), this,
            SLOT(onToolButttonTriggered(QString)));
    connect(form->mainLeftMenuWidget, SIGNAL(onLeftMenuTriggeredsSignals(int)), this, SLOT(onLeftMenuTriggered(int)));
    connect(foot, &FootWidget::onDriverBoxChanged, this, &MainWidget::setPrinterDefalt);
    CenterTabWidget *tabs = form->mainCenterWidget->tabWidget();
    connect(tabs, &CenterTabWidget::currentTabClosedSignal, this, &MainWidget::action_close_triggered);
    connect(tabs, &CenterTabWidget::currentTabChanged, this, &MainWidget::tabWidget_currentChanged);
    connect(this, &MainWidget::paperTextChanged, foot, &FootWidget::setPaperText);
    connect(this, &MainWidget::locationTextChanged, foot, &FootWidget::setLocationText);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWidget::clipboardDataChangedSlot);

    createShortcuts();

    createUpdateWindow();

    setDatabaseActions(false);

    // The bridges start loading their pages now, so that the barcode page is
    // ready by the time the first barcode is drawn.
    LoadBarcodeJS::instance();
    LoadRichTextJS::instance()->webView->setContextMenuPolicy(Qt::NoContextMenu);
    LoadTemplateJS::instance();
    LoadFontIconJS *icons = LoadFontIconJS::instance();
    QWebView *picker = icons->webView;
    picker->setParent(this);
    picker->hide();
    connect(icons, &LoadFontIconJS::createFontIconSignal, this, &MainWidget::fontIconAction_triggered,
            Qt::UniqueConnection);
    QWebView *login = LoadLoginJS::instance()->webView;
    login->setParent(this);
    login->hide();

    ItemManager::instance();
}

MainWidget::~MainWidget()
{
    delete updateWindow;
    // The document scenes go with their views after this body has run, when
    // this object is no longer a MainWidget: their undo stacks report the
    // clearing of their history on the way and must find nobody listening.
    for (GraphicsScene *scene : findChildren<GraphicsScene *>()) {
        scene->disconnect(this);
        scene->undoStack()->disconnect(this);
    }
    delete dataImportDialog;
    releaseDataManager();
    delete form;
}

void MainWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWidget"));
    resize(1800, 907);
    setMinimumSize(0, 0);
    setWindowIcon(QIcon(QStringLiteral(":/titleIcon/Lorvex.ico")));
    // The window's style-sheet background is its visible frame; a QWidget
    // subclass paints it only when asked to.
    setAttribute(Qt::WA_StyledBackground);

    auto *column = new QVBoxLayout(this);
    form->verticalLayout_2 = column;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(1, 1, 1, 1);

    auto *title = new MainTitleWidget(this);
    form->mainTitleWidget = title;
    title->setObjectName(QStringLiteral("mainTitleWidget"));
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    title->setMinimumHeight(30);
    title->setMaximumHeight(30);
    column->addWidget(title);

    auto *toolRow = new QHBoxLayout();
    form->horizontalLayout = toolRow;
    toolRow->setObjectName(QStringLiteral("horizontalLayout"));
    toolRow->setSpacing(0);
    column->addLayout(toolRow);

    auto *login = new LoginWidget(this);
    form->widget = login;
    login->setObjectName(QStringLiteral("widget"));
    login->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    login->setFixedSize(120, 75);
    toolRow->addWidget(login);

    auto *toolBar = new ToolBar(this);
    form->mainToolWidget = toolBar;
    toolBar->setObjectName(QStringLiteral("mainToolWidget"));
    toolBar->setFixedHeight(75);
    toolRow->addWidget(toolBar);

    auto *workRow = new QHBoxLayout();
    form->horizontalLayout_2 = workRow;
    workRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    workRow->setSpacing(0);
    workRow->setContentsMargins(0, -1, -1, -1);
    column->addLayout(workRow);

    auto *palette = new LeftMenuWidget(this);
    form->mainLeftMenuWidget = palette;
    palette->setObjectName(QStringLiteral("mainLeftMenuWidget"));
    palette->setFixedWidth(120);
    palette->setSizeIncrement(0, 0);
    workRow->addWidget(palette);

    auto *center = new CenterWidget(this);
    form->mainCenterWidget = center;
    center->setObjectName(QStringLiteral("mainCenterWidget"));
    center->setMinimumWidth(571);
    workRow->addWidget(center);

    auto *foot = new FootWidget(this);
    form->mainFootWidget = foot;
    foot->setObjectName(QStringLiteral("mainFootWidget"));
    foot->setFixedHeight(28);
    column->addWidget(foot);

    column->setStretch(2, 3);
    setWindowTitle(tr("MainWidget"));
    QMetaObject::connectSlotsByName(this);
}

void MainWidget::createShortcuts()
{
    using Slot = void (MainWidget::*)();
    const struct {
        const char *key;
        Slot slot;
    } table[] = {
        {"Ctrl+A", &MainWidget::action_allselect_triggered},
        {"Ctrl+W", &MainWidget::action_close_triggered},
        {"Ctrl+B", &MainWidget::action_bold_triggered},
        {"Ctrl+I", &MainWidget::action_italic_triggered},
        {"Ctrl+U", &MainWidget::action_underline_triggered},
        {"Ctrl+T", &MainWidget::action_rotation90_triggered},
        {"F1", &MainWidget::action_help_triggered},
    };
    for (const auto &entry : table) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(entry.key)), this);
        const Slot slot = entry.slot;
        // The start page is no document: a shortcut there would act on the
        // scene of a document that is not on screen.
        connect(shortcut, &QShortcut::activated, this, [this, slot] {
            if (form->mainCenterWidget->tabWidget()->currentIndex() != 0)
                (this->*slot)();
        });
    }
}

CenterWidget *MainWidget::centerWidget() const
{
    return form->mainCenterWidget;
}

void MainWidget::setWindowMaxState(bool maximized)
{
    windowMaximized = maximized;
    emit windowMaxChangedSignal(maximized);
}

void MainWidget::setPropertyWidget(QWidget *widget)
{
    form->mainCenterWidget->setPropertyWidget(widget);
}

QGraphicsView *MainWidget::currentView() const
{
    if (!g_currentScene || g_currentScene->views().isEmpty())
        return nullptr;
    return g_currentScene->views().first();
}

// ---- document tabs ---------------------------------------------------------

double MainWidget::calcFitZoom(double w, double h, int rotate)
{
    const CenterTabWidget *tabs = form->mainCenterWidget->tabWidget();
    const int areaWidth = tabs->width();
    const int areaHeight = tabs->height();
    const int reserve = form->mainCenterWidget->width() == areaWidth ? hiddenPanelReserve : 0;

    double wPx = UnitConversion::mmToPxUnzoomed(w);
    double hPx = UnitConversion::mmToPxUnzoomed(h);
    if (rotate != 0)
        std::swap(wPx, hPx);

    const double zoom = std::min((areaWidth - fitMargin - reserve) / wPx, (areaHeight - fitMargin) / hPx);
    // A paper of size 0 or a tab area smaller than the margins has no fit;
    // every caller divides by the zoom, so it falls back to 100 %.
    return UnitConversion::isUsableZoom(zoom) ? zoom : 1.0;
}

void MainWidget::createLabelTab(int fromFile, const PaperParams &params, const QString &name)
{
    CenterWidget *center = form->mainCenterWidget;
    CenterTabWidget *tabs = center->tabWidget();
    center->setPropertyPanelVisible(true);

    auto *view = new GraphicsView();
    // A label being read has its elements built after this returns, at the
    // zoom stored in the file; the reader resumes fitting once they exist.
    if (fromFile != 0)
        view->suspendFitting();
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setMouseTracking(true);

    // The scene goes with its view: closing the tab or the window frees both,
    // and the current-scene global never outlives it.
    auto *scene = new GraphicsScene(view);
    connect(scene, &QObject::destroyed, [scene] {
        if (g_currentScene == scene)
            g_currentScene = nullptr;
    });
    g_currentScene = scene;
    scene->setBackgroundBrush(QColor(QStringLiteral("#d8d8d8")));
    view->setScene(scene);

    const QRectF rect = PaperItem::sceneRectFor(params.w, params.h);
    scene->setSceneRect(rect);
    view->centerOn(rect.center());
    Helper::instance()->setScrollBarStyle(view);

    QString tabName;
    double zoom;
    if (fromFile != 0) {
        tabName = name.isEmpty() ? currentDocumentName : name;
        view->rotate(params.rotate);
        zoom = params.zoomfactor;
    } else {
        const QString base = tr("New Label Template");
        for (int n = 1;; ++n) {
            tabName = base + QString::number(n);
            if (!tabNames.contains(tabName))
                break;
        }
        zoom = calcFitZoom(params.w, params.h, params.rotate);
    }
    tabNames.append(tabName);

    PaperParams paper = params;
    paper.zoomfactor = zoom;
    scene->createPaper(paper);
    scene->registerItemFactories();

    tabs->addTab(view, QString());

    // A new tab is set up here completely; the tab-change handling would only
    // repeat it, so it is kept out of this one change.
    disconnect(tabs, &CenterTabWidget::currentTabChanged, this, &MainWidget::tabWidget_currentChanged);
    tabs->setCurrentWidget(view);
    emit cancelItemSelected();
    connect(tabs, &CenterTabWidget::currentTabChanged, this, &MainWidget::tabWidget_currentChanged);

    center->addTabButton();
    center->setCurrentTabName(tabName);
    center->setCurrentTabModified(false);
    center->setCurrentTabState(fromFile == 1 && !name.isEmpty() ? 1 : 2);

    connect(scene, &GraphicsScene::mouseMovePosSignal, this, &MainWidget::mouseMovePosSlot);
    connect(scene->undoStack(), &QUndoStack::canUndoChanged, this, &MainWidget::canUndoSlot);
    connect(scene->undoStack(), &QUndoStack::canRedoChanged, this, &MainWidget::canRedoSlot);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged,
            this, &MainWidget::horizontalScrollBarValueChangedSlot);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged,
            this, &MainWidget::verticalScrollBarValueChangedSlot);
    connect(view->horizontalScrollBar(), &QScrollBar::rangeChanged,
            this, &MainWidget::horizontalScrollBarRangeChangedSlot);
    connect(view->verticalScrollBar(), &QScrollBar::rangeChanged,
            this, &MainWidget::verticalScrollBarRangeChangedSlot);

    applyDocumentActionStates(false);
    // A label read from a file is named and sized in the status bar as soon
    // as it shows, not only once the user comes back to its tab.
    showPaperText(tabs->indexOf(view));
}

void MainWidget::tabWidget_currentChanged(int index)
{
    emit cancelItemSelected();
    CenterWidget *center = form->mainCenterWidget;
    CenterTabWidget *tabs = center->tabWidget();
    if (!tabs->currentWidget())
        return;

    if (index == 0) {
        center->setPropertyPanelVisible(false);
        initActionStates();
        return;
    }

    center->setPropertyPanelVisible(true);
    const bool modified = center->isCurrentTabModified();
    applyDocumentActionStates(modified);
    setActionStates({{ActionCode::Save, modified}});

    auto *view = qobject_cast<QGraphicsView *>(tabs->currentWidget());
    auto *scene = view ? qobject_cast<GraphicsScene *>(view->scene()) : nullptr;
    if (!scene)
        return;
    g_currentScene = scene;
    scene->views().first()->centerOn(scene->sceneRect().center());
    scene->selectionChangedSlot();
    showPaperText(index);
}

void MainWidget::removeDocumentTab(int index)
{
    CenterTabWidget *tabs = form->mainCenterWidget->tabWidget();
    if (index < tabNames.size())
        tabNames.removeAt(index);
    QWidget *page = tabs->widget(index);
    // The header goes first: removing the tab makes another one current,
    // and that change reads the modified mark from the header list, which
    // must then no longer hold the closed document's header.
    tabs->removeTabButton(index);
    tabs->removeTab(index);

    QMap<int, QString> renumbered;
    for (auto it = openDocuments.cbegin(); it != openDocuments.cend(); ++it) {
        if (it.key() < index)
            renumbered.insert(it.key(), it.value());
        else if (it.key() > index)
            renumbered.insert(it.key() - 1, it.value());
    }
    openDocuments = renumbered;

    if (tabs->count() == 1)
        initActionStates();

    // The closed document's view and scene are freed; g_currentScene must
    // then not keep pointing at that scene, which it would when the start
    // page became current.
    if (auto *view = qobject_cast<QGraphicsView *>(page)) {
        QGraphicsScene *scene = view->scene();
        if (scene == g_currentScene)
            g_currentScene = nullptr;
        if (scene)
            scene->deleteLater();
    }
    if (page)
        page->deleteLater();
}

void MainWidget::action_close_triggered()
{
    const int index = form->mainCenterWidget->tabWidget()->currentIndex();
    if (index <= 0 || !confirmCloseCurrentDocument())
        return;
    removeDocumentTab(index);
}

bool MainWidget::closeAllDocuments()
{
    CenterTabWidget *tabs = form->mainCenterWidget->tabWidget();
    for (int i = tabs->count() - 1; i >= 1; --i) {
        tabs->setCurrentIndex(i);
        action_close_triggered();
        // Cancel (or a save that did not happen) ends the whole close: the
        // user stopped it, so no further document is asked about.
        if (tabs->count() > i)
            break;
    }
    return tabs->count() == 1;
}

void MainWidget::closeEvent(QCloseEvent *event)
{
    if (closeAllDocuments())
        event->accept();
    else
        event->ignore();
}

void MainWidget::horizontalScrollBarValueChangedSlot(int)
{
    if (g_currentScene)
        g_currentScene->update();
}

void MainWidget::verticalScrollBarValueChangedSlot(int)
{
    if (g_currentScene)
        g_currentScene->update();
}

void MainWidget::horizontalScrollBarRangeChangedSlot(int, int)
{
    if (QGraphicsView *view = currentView()) {
        centering = true;
        view->centerOn(g_currentScene->sceneRect().center());
        centering = false;
    }
}

void MainWidget::verticalScrollBarRangeChangedSlot(int min, int max)
{
    horizontalScrollBarRangeChangedSlot(min, max);
}

// ---- command states ------------------------------------------------------
// The command widgets (title-bar menus, tool bar, palette, and for Save the
// current tab header) are switched by code through ActionButtonEnable; the
// window hands every change to setActionStates so that each state change has
// one way out.

void MainWidget::setActionStates(const QMap<int, QVariant> &states)
{
    ActionButtonEnable::instance()->setStateChanged(states, ActionButtonEnable::Apply);
}

void MainWidget::initActionStates()
{
    QMap<int, QVariant> states = ActionMaps::instance()->stateMap(ActionMaps::NoDocument);
    // The start page is where a recent file is opened from: the list stays
    // usable whenever it has entries, not only until the first tab closes.
    states.insert(ActionCode::RecentFiles, !g_recentFiles.isEmpty());
    setActionStates(states);
    form->mainFootWidget->setPrinterComboEnabled(true);
}

void MainWidget::applyDocumentActionStates(bool modified)
{
    QMap<int, QVariant> states = ActionMaps::instance()->stateMap(ActionMaps::DocumentOpen);
    states.insert(ActionCode::Save, modified);
    if (g_currentScene && QApplication::clipboard()->mimeData()
        && QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/itemData"))) {
        states.insert(ActionCode::Paste, true);
        g_currentScene->setPasteAvailable(true);
    }
    setActionStates(states);
    form->mainFootWidget->setPrinterComboEnabled(true);
}

void MainWidget::updateSelectionActions(const QList<QGraphicsItem *> &items)
{
    const ActionMaps::ActionMapState state = items.isEmpty() ? ActionMaps::NoSelection
        : items.size() == 1                                   ? ActionMaps::SingleSelection
                                                              : ActionMaps::MultiSelection;
    QMap<int, QVariant> states = ActionMaps::instance()->stateMap(state);
    // Reverse works on text only, so only a selection holding a text
    // switches it on.
    const bool hasText = std::any_of(items.cbegin(), items.cend(), [](QGraphicsItem *item) {
        const auto *element = dynamic_cast<const BaseItem *>(item);
        return element && element->itemtype() == BaseItem::Text;
    });
    if (hasText)
        states.insert(ActionCode::Reverse, true);
    setActionStates(states);
}

void MainWidget::setDatabaseActions(bool on)
{
    setActionStates({{ActionCode::RecordGroup, on}});
}

void MainWidget::databaseButton(int n)
{
    setDatabaseActions(n != 0);
}

void MainWidget::canUndoSlot(bool on)
{
    setActionStates({{ActionCode::Undo, on}});
}

void MainWidget::canRedoSlot(bool on)
{
    setActionStates({{ActionCode::Redo, on}});
}

void MainWidget::clipboardDataChangedSlot()
{
    if (!g_currentScene)
        return;
    setActionStates({{ActionCode::Paste, true}});
    g_currentScene->setPasteAvailable(true);
}

// ---- insert commands -------------------------------------------------------

void MainWidget::startInsertMode(int itemType, int cursorIndex)
{
    g_currentScene->setMode(GraphicsScene::InsertMode);
    g_currentScene->setInsertType(itemType);
    if (QGraphicsView *view = currentView())
        view->viewport()->setCursor(ImageHelper::instance()->cursor(cursorIndex));
}

void MainWidget::textAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::Text, 0);
}

void MainWidget::barCodeAction_triggered(int symbology)
{
    if (!g_currentScene)
        return;
    startInsertMode(BaseItem::Barcode, 1);
    g_barcodeType = symbology;
}

void MainWidget::QRCodeAction_triggered(int symbology)
{
    if (!g_currentScene)
        return;
    startInsertMode(BaseItem::QRCode, 2);
    g_qrcodeType = symbology;
}

void MainWidget::imageAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::Image, 3);
}

void MainWidget::lineAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::Line, 4);
}

void MainWidget::rectAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::Rectangle, 5);
}

void MainWidget::ellipseAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::Ellipse, 6);
}

void MainWidget::triangleAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::Triangle, 7);
}

void MainWidget::richTextAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::RichText, 8);
}

void MainWidget::fontIconAction_triggered()
{
    if (g_currentScene)
        startInsertMode(BaseItem::FontIcon, 9);
}

// F1 is taken so that it reaches no other widget; the program has no help
// pages to open.
void MainWidget::action_help_triggered()
{
}

// ---- printer commands ------------------------------------------------------


void MainWidget::setPrinterDefalt(const QString &name)
{
    g_printerName = name;
}
