// The status bar's size grip on a real X server: a left drag grows the main
// window by the distance dragged with its top-left corner in place, a drag
// past the screen puts the window on the available area, and a right drag
// moves nothing.

#include "items/constants.h"
#include "shell/footarrowwidget.h"
#include "shell/footwidget.h"
#include "shell/mainwidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFootArrowWidget : public QObject
{
    Q_OBJECT

private:
    FootArrowWidget *grip() const { return m_window->form->mainFootWidget->form()->footArrowWdiget; }

    // A press, one move by (dx, dy) and a release with the button, in global
    // coordinates as the grip reads them.
    void drag(Qt::MouseButton button, int dx, int dy)
    {
        const QPoint start = grip()->mapToGlobal(QPoint(10, 10));
        const QPoint end = start + QPoint(dx, dy);
        QMouseEvent press(QEvent::MouseButtonPress, grip()->mapFromGlobal(start), start, button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(grip(), &press);
        QMouseEvent move(QEvent::MouseMove, grip()->mapFromGlobal(end), end, Qt::NoButton, button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(grip(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, grip()->mapFromGlobal(end), end, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(grip(), &release);
    }

    QTemporaryDir m_programDir;
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        setProgramDirectory(m_programDir.path());
        g_recentFiles.clear();
        m_window = new MainWidget;
        g_mainWidget = m_window;
        // Without a window manager the window is not maximised: it is what
        // a restored window is.
        m_window->setWindowMaxState(false);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        g_mainWidget = nullptr;
        delete m_window;
        setProgramDirectory(QString());
    }

    void init()
    {
        m_window->setGeometry(100, 80, 1000, 700);
        QTRY_COMPARE(m_window->geometry(), QRect(100, 80, 1000, 700));
        QVERIFY(grip()->isVisible());
    }

    void leftDragGrowsTheWindow()
    {
        drag(Qt::LeftButton, 30, 20);
        QTRY_COMPARE(m_window->size(), QSize(1030, 720));
        QCOMPARE(m_window->geometry().topLeft(), QPoint(100, 80));

        drag(Qt::LeftButton, -50, -40);
        QTRY_COMPARE(m_window->size(), QSize(980, 680));
        QCOMPARE(m_window->geometry().topLeft(), QPoint(100, 80));
    }

    void dragPastTheScreenTakesTheAvailableArea()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        drag(Qt::LeftButton, available.width(), 10);
        QTRY_COMPARE(m_window->geometry(), available);
    }

    void rightDragMovesNothing()
    {
        QSignalSpy moved(grip(), &FootArrowWidget::onWidgetRectChangedSignal);
        drag(Qt::RightButton, 30, 20);
        QCOMPARE(moved.count(), 1);
        QTest::qWait(50);
        QCOMPARE(m_window->geometry(), QRect(100, 80, 1000, 700));
    }

    void gripCursor()
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(grip(), &enter);
        QCOMPARE(grip()->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!grip()->cursor().pixmap().isNull());
        drag(Qt::LeftButton, 0, 0);
        QCOMPARE(grip()->cursor().shape(), Qt::ArrowCursor);
    }

    void gripHidesWhileMaximised()
    {
        m_window->setWindowMaxState(true);
        QVERIFY(!grip()->isVisible());
        m_window->setWindowMaxState(false);
        QVERIFY(grip()->isVisible());
    }
};

QTEST_MAIN(TestFootArrowWidget)
#include "tst_footarrowwidget_xvfb.moc"
