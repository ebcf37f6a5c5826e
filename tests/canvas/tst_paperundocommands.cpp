// The paper commands go through the main window, which refits the zoom and
// rescales the elements, so they are tested on a real window and document tab.

#include <QFile>
#include <QGraphicsView>
#include <QMetaProperty>
#include <QUndoStack>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"
#include "items/rectitem.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {

// The paper's ten label-setup values and the geometry of its elements.
QVariantMap documentState()
{
    QVariantMap state;
    PaperItem *paper = g_currentScene->paperItem();
    const QMetaObject *meta = paper->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        state.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(paper));
    int n = 0;
    for (QGraphicsItem *child : paper->childItems()) {
        auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject());
        const QString prefix = QStringLiteral("element%1.").arg(n++);
        state.insert(prefix + QLatin1String("l"), element->x());
        state.insert(prefix + QLatin1String("t"), element->y());
        state.insert(prefix + QLatin1String("w"), element->w());
        state.insert(prefix + QLatin1String("h"), element->h());
    }
    return state;
}

QString difference(const QVariantMap &expected, const QVariantMap &actual)
{
    if (expected.keys() != actual.keys())
        return QStringLiteral("names differ");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant a = actual.value(it.key());
        const bool same = it.value().userType() == QMetaType::Double
            // Rescaling there and back divides and multiplies by the zooms.
            ? qAbs(it.value().toDouble() - a.toDouble()) <= 1e-9 * qMax(1.0, qAbs(a.toDouble()))
            : it.value() == a;
        if (!same)
            return QStringLiteral("%1: expected %2, got %3")
                .arg(it.key(), it.value().toString(), a.toString());
    }
    return QString();
}

PaperParams paramsOf(const PaperItem *paper)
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

class TestPaperUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void paperPropertyUndoRedo();
    void paperRotateUndoRedo();

private:
    QGraphicsView *currentView() const
    {
        return qobject_cast<QGraphicsView *>(m_window->centerWidget()->tabWidget()->currentWidget());
    }
    void push(QUndoCommand *command)
    {
        const QVariantMap before = documentState();
        g_currentScene->undoStack()->push(command);
        const QString diff = difference(before, documentState());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    MainWidget *m_window = nullptr;
};

void TestPaperUndoCommands::initTestCase()
{
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPaperUndoCommands::cleanupTestCase()
{
    g_mainWidget = nullptr;
    delete m_window;
    // Applying label-setup values stores them as the next label's defaults.
    QFile::remove(IOManager::configFilePath());
}

void TestPaperUndoCommands::init()
{
    PaperParams params;
    params.w = 40;
    params.h = 30;
    m_window->createLabelTab(0, params, QString());
    RectItemParams rect;
    rect.l = 12;
    rect.t = 8;
    rect.w = 40;
    rect.h = 25;
    rect.zvalue = 1;
    auto *element = new RectItem(g_currentScene->paperItem());
    element->applyItemParams(rect);
}

void TestPaperUndoCommands::cleanup()
{
    // Removed without the close command: the edits left the document
    // modified, and the save question would wait for an answer.
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    while (tabs->count() > 1)
        m_window->removeDocumentTab(tabs->count() - 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPaperUndoCommands::paperPropertyUndoRedo()
{
    PaperItem *paper = g_currentScene->paperItem();
    const QVariantMap before = documentState();

    // As the label-setup dialog's save does it: new values with the old
    // rotation and zoom, applied, then recorded.
    const PaperParams oldParams = paramsOf(paper);
    PaperParams newParams = oldParams;
    newParams.w = 70;
    newParams.h = 50;
    newParams.colcount = 2;
    newParams.colspacing = 3;
    newParams.horoffset = 1;
    newParams.veroffset = -1;
    newParams.moreselect = true;
    newParams.shapeindex = PaperItem::Ellipse;
    m_window->applyPaperProperties(newParams);
    push(new PaperPropertyUndoCommand(paper, oldParams, newParams));
    const QVariantMap after = documentState();
    QCOMPARE(paper->w(), 70.0);

    g_currentScene->undoStack()->undo();
    QString diff = difference(before, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(g_paperWidth, 40.0);

    g_currentScene->undoStack()->redo();
    diff = difference(after, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(g_paperWidth, 70.0);
}

void TestPaperUndoCommands::paperRotateUndoRedo()
{
    PaperItem *paper = g_currentScene->paperItem();
    const QVariantMap before = documentState();

    m_window->setPaperRotation(paper, 90);
    push(new PaperRotateUndoCommand(paper, 0, 90));
    const QVariantMap after = documentState();
    QCOMPARE(paper->rotate(), 90);

    g_currentScene->undoStack()->undo();
    QString diff = difference(before, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(currentView()->transform().isIdentity());

    g_currentScene->undoStack()->redo();
    diff = difference(after, documentState());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(currentView()->transform().map(QPointF(1, 0)).y(), 1.0);
}

QTEST_MAIN(TestPaperUndoCommands)
#include "tst_paperundocommands.moc"
