// The document tabs and their headers: numbering after closes, modified
// marks, state pictures, the start page, and the change notification.

#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/tabbuttonwidget.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

// The tests count on one offset: tab 0 is the start page and has no header, so the header at
// position i of tabButtons() belongs to tab i + 1. Every test builds its own CenterTabWidget or a
// bare TabButtonWidget, so no tabs carry over from one test to the next.
class TestCenterTabWidget : public QObject
{
    Q_OBJECT

private:
    // Adds a document tab the way the main window does: tab, current, header.
    static TabButtonWidget *addDocument(CenterTabWidget &tabs, const QString &name)
    {
        // QTabWidget keeps its current page when another is added, so the new tab has to be made
        // current by hand. The name and modified calls take no index and act on the current tab;
        // without that step they would reach the tab that was current before.
        tabs.addTab(new QWidget, QString());
        tabs.setCurrentIndex(tabs.count() - 1);
        tabs.addTabButton();
        tabs.setCurrentTabName(name);
        tabs.setCurrentTabModified(false);
        // The newest header is the last in the list. The pointer is only borrowed: the header sits
        // in the tab bar and must not be used after tabs is gone.
        return tabs.tabButtons().last();
    }

    static QStringList headerNames(const CenterTabWidget &tabs)
    {
        QStringList names;
        for (const TabButtonWidget *button : tabs.tabButtons())
            names << button->documentName();
        return names;
    }

    // Gives the tab number each header has stored, not its place in the list, so a header that
    // missed a renumbering shows up.
    static QList<int> headerIndexes(const CenterTabWidget &tabs)
    {
        QList<int> indexes;
        for (const TabButtonWidget *button : tabs.tabButtons())
            indexes << button->index();
        return indexes;
    }

private slots:
    void startPage_data();
    void startPage();
    void startPageTextIsTranslated();
    void headerIsTheTabsButton();
    void closingThroughHeaderRenumbers();
    void removeTabButton_data();
    void removeTabButton();
    void modifiedMark();
    void longNameFitsItsTab();
    void tabStatePictures();
    void currentTabOperationsIgnoreStartPage();
    void currentChangeReportedOnce();
    void applicationStyleSheetDrawsTheTabs();
};

void TestCenterTabWidget::startPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("chinese") << 0 << ":/pcicon/startPage/background19201080.jpg";
    QTest::newRow("english") << 1 << ":/pcicon/startPage/background19201080_en.png";
}

void TestCenterTabWidget::startPage()
{
    QFETCH(int, language);
    QFETCH(QString, picture);
    // g_language is global, so it is put back before the first check, which may leave the function
    // early. The picture compared below must therefore have been chosen while the constructor ran.
    const int saved = g_language;
    g_language = language;
    CenterTabWidget tabs;
    g_language = saved;

    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.currentIndex(), 0);
    // Both rows expect the same title, because no translator is installed here and the language
    // number affects only the picture.
    QCOMPARE(tabs.tabText(0), QStringLiteral("Startup Page"));
    QCOMPARE(tabs.widget(0)->objectName(), QStringLiteral("N"));
    QVERIFY(tabs.tabButtons().isEmpty());
    QVERIFY(tabs.widget(0)->styleSheet().contains(QStringLiteral("url(%1)").arg(picture)));
    // The picture is a real resource, so the page is never blank.
    QVERIFY(!QImage(picture).isNull());
}

void TestCenterTabWidget::startPageTextIsTranslated()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
    QCoreApplication::installTranslator(&translator);
    CenterTabWidget tabs;
    // The translator is taken away before the comparison, so the title must have been translated
    // during construction.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(tabs.tabText(0), QStringLiteral("启动页"));
}

void TestCenterTabWidget::headerIsTheTabsButton()
{
    CenterTabWidget tabs;
    TabButtonWidget *first = addDocument(tabs, QStringLiteral("a"));
    TabButtonWidget *second = addDocument(tabs, QStringLiteral("b"));
    // The first document is tab 1, because the start page holds tab 0. Comparing pointers shows
    // that the header in the list is the very widget the tab bar displays.
    QCOMPARE(tabs.tabBar()->tabButton(1, QTabBar::RightSide), first);
    QCOMPARE(tabs.tabBar()->tabButton(2, QTabBar::RightSide), second);
    QCOMPARE(headerIndexes(tabs), QList<int>({1, 2}));
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("b"));
}

void TestCenterTabWidget::closingThroughHeaderRenumbers()
{
    CenterTabWidget tabs;
    for (const char *name : {"one", "two", "three", "four"})
        addDocument(tabs, QLatin1String(name));
    QSignalSpy closed(&tabs, &CenterTabWidget::currentTabClosedSignal);

    // Tab 2 is not current; its close button makes it current, then asks for the close.
    TabButtonWidget *header = tabs.tabButtons().at(1);
    // Tab 4 was added last and is current, so a click on the header of tab 2 has to change the
    // current tab as well as send the request.
    QTest::mouseClick(header->findChild<QToolButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(tabs.currentIndex(), 2);

    // What the main window does on that request.
    tabs.removeTab(2);
    // Headers are listed apart from the pages, so removing the page is not enough. The number is
    // the one the tab had before removal: 2 drops "two", and the headers numbered 3 and 4 become 2
    // and 3.
    tabs.removeTabButton(2);
    QCOMPARE(headerNames(tabs), QStringList({"one", "three", "four"}));
    QCOMPARE(headerIndexes(tabs), QList<int>({1, 2, 3}));

    // The renumbered header now closes the tab it sits on.
    QSignalSpy requested(tabs.tabButtons().at(2), &TabButtonWidget::closeBtnClickedSignal);
    QTest::mouseClick(tabs.tabButtons().at(2)->findChild<QToolButton *>(QStringLiteral("closeBtn")),
                      Qt::LeftButton);
    // "four" began as tab 4 and now has to report 3. A stale number would make the request name a
    // tab that no longer exists.
    QCOMPARE(requested.takeFirst().at(0).toInt(), 3);
    QCOMPARE(tabs.currentIndex(), 3);
}

void TestCenterTabWidget::removeTabButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("remaining");
    // With three documents only 1 to 3 name a header. The start page's 0, the 4 past the end and
    // -1 must leave the list as it was.
    QTest::newRow("start page") << 0 << QStringList({"one", "two", "three"});
    QTest::newRow("first") << 1 << QStringList({"two", "three"});
    QTest::newRow("last") << 3 << QStringList({"one", "two"});
    QTest::newRow("beyond") << 4 << QStringList({"one", "two", "three"});
    QTest::newRow("negative") << -1 << QStringList({"one", "two", "three"});
}

void TestCenterTabWidget::removeTabButton()
{
    QFETCH(int, index);
    QFETCH(QStringList, remaining);
    CenterTabWidget tabs;
    for (const char *name : {"one", "two", "three"})
        addDocument(tabs, QLatin1String(name));
    // Out of step on purpose, so that the renumbering shows.
    for (TabButtonWidget *button : tabs.tabButtons())
        button->setIndex(99);

    tabs.removeTabButton(index);
    QCOMPARE(headerNames(tabs), remaining);
    // The expected numbers run from 1 without gaps in every row. Even when the index matches no
    // header, as with 4, the three values of 99 must come back as 1, 2, 3.
    QList<int> expected;
    for (int i = 1; i <= remaining.size(); ++i)
        expected << i;
    QCOMPARE(headerIndexes(tabs), expected);
}

void TestCenterTabWidget::modifiedMark()
{
    TabButtonWidget header;
    header.setDocumentName(QStringLiteral("New Label Template1"));
    QCOMPARE(header.displayedName(), QStringLiteral("New Label Template1"));

    // Setting the flag twice must still give a single " *", so the mark has to follow from the
    // flag and not be appended on each call.
    header.setModified(true);
    header.setModified(true);
    QCOMPARE(header.displayedName(), QStringLiteral("New Label Template1 *"));
    QVERIFY(header.isModified());

    header.setModified(false);
    QCOMPARE(header.displayedName(), QStringLiteral("New Label Template1"));
    QVERIFY(!header.isModified());
}

void TestCenterTabWidget::longNameFitsItsTab()
{
    CenterTabWidget tabs;
    tabs.resize(1600, 400);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    TabButtonWidget *header = addDocument(tabs, QStringLiteral("A rather long label document name"));
    header->setModified(true);

    // The header follows its name once its layout has run.
    auto *name = header->findChild<QLabel *>(QStringLiteral("nameLabel"));
    // Layouts run from the event loop, so the sizes are polled instead of being read straight
    // after the change.
    QTRY_VERIFY(name->width() >= name->sizeHint().width());
    // The header is a child of the tab bar, so its geometry and the tab's rectangle share the same
    // coordinates and can be compared directly.
    QTRY_VERIFY(tabs.tabBar()->tabRect(1).contains(header->geometry()));

    // A short name again: the header never drops below its designed width.
    header->setDocumentName(QStringLiteral("a"));
    header->setModified(false);
    QTRY_COMPARE(header->width(), 180);
    QTRY_VERIFY(tabs.tabBar()->tabRect(1).contains(header->geometry()));
    // The tab has to shrink again along with its header; 300 leaves room for the 180 pixel header
    // and the tab's own margins.
    QVERIFY(tabs.tabBar()->tabRect(1).width() < 300);
}

void TestCenterTabWidget::tabStatePictures()
{
    TabButtonWidget header;
    auto *icon = header.findChild<QLabel *>(QStringLiteral("iconLabel"));
    // Qt::ReturnByValue selects the QLabel overload that returns a pixmap and not a pointer, so a
    // label without a picture simply gives a null image.
    auto pictureOf = [icon] { return icon->pixmap(Qt::ReturnByValue).toImage(); };
    QVERIFY(pictureOf().isNull());

    header.setTabState(0);
    const QImage own = pictureOf();
    QVERIFY(!own.isNull());
    header.setTabState(1);
    // States 0 and 1 share one picture.
    QCOMPARE(pictureOf(), own);

    header.setTabState(2);
    const QImage unnamed = pictureOf();
    QVERIFY(!unnamed.isNull());
    QVERIFY(unnamed != own);

    // Values outside the known states, above or below, show the same picture as state 2.
    header.setTabState(5);
    QCOMPARE(pictureOf(), unnamed);
    header.setTabState(-1);
    QCOMPARE(pictureOf(), unnamed);
}

void TestCenterTabWidget::currentTabOperationsIgnoreStartPage()
{
    CenterTabWidget tabs;
    TabButtonWidget *header = addDocument(tabs, QStringLiteral("doc"));
    tabs.setCurrentTabModified(true);
    QVERIFY(tabs.isCurrentTabModified());

    tabs.setCurrentIndex(0);
    // The answer is about the start page, which has no header, although the document behind it is
    // still modified.
    QVERIFY(!tabs.isCurrentTabModified());
    tabs.setCurrentTabName(QStringLiteral("other"));
    tabs.setCurrentTabModified(false);
    tabs.setCurrentTabState(2);
    // None of the three calls may fall through to the nearest header: "doc" keeps its name and its
    // mark.
    QCOMPARE(header->documentName(), QStringLiteral("doc"));
    QVERIFY(header->isModified());
}

void TestCenterTabWidget::currentChangeReportedOnce()
{
    CenterTabWidget tabs;
    QSignalSpy changed(&tabs, &CenterTabWidget::currentTabChanged);
    for (const char *name : {"one", "two", "three"})
        addDocument(tabs, QLatin1String(name));
    // Adding the documents changes the current tab too, so those reports are dropped. Tab 3 is
    // current now, which makes the moves to 0 and then 2 real changes with one report each.
    changed.clear();

    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QCOMPARE(changed.at(1).at(0).toInt(), 2);
}

void TestCenterTabWidget::applicationStyleSheetDrawsTheTabs()
{
    QFile sheet(QStringLiteral(":/qss/default.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // This styles the whole application, so it is set before the widget is made and cleared at the
    // end of the test.
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    CenterTabWidget tabs;
    tabs.resize(1200, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    addDocument(tabs, QStringLiteral("one"));
    addDocument(tabs, QStringLiteral("two"));
    QTabBar *bar = tabs.tabBar();
    // Inside a tab, above its text and left of the header on its right.
    auto tabColour = [bar](int index) {
        const QRect tab = bar->tabRect(index);
        return bar->grab().toImage().pixelColor(tab.left() + 3, tab.top() + 3);
    };

    // The tab bar takes the headers' sizes in once their layouts have run.
    QTRY_COMPARE(bar->tabRect(0).left(), 0);
    QVERIFY(bar->tabRect(2).width() >= 180);
    // The start page tab has no 180 pixel header to make room for, so it stays narrower than the
    // document tabs.
    QVERIFY(bar->tabRect(0).width() >= 102);
    QVERIFY(bar->tabRect(0).width() < 180);
    QCOMPARE(bar->tabRect(1).height(), bar->tabRect(0).height());
    QVERIFY(bar->tabRect(1).height() >= 24);
    // Tab 2 was added last and is current, so it has the selected colour while the other two share
    // the unselected one.
    QCOMPARE(tabColour(2), QColor(QStringLiteral("#d9d9d9")));
    QCOMPARE(tabColour(1), QColor(QStringLiteral("#f8f8f8")));
    QCOMPARE(tabColour(0), QColor(QStringLiteral("#f8f8f8")));
    tabs.setCurrentIndex(0);
    // The start page has a selected colour of its own, different from that of a selected document
    // tab.
    QCOMPARE(tabColour(0), QColor(QStringLiteral("#e6e6e6")));
    qApp->setStyleSheet(QString());
}

// QTEST_MAIN supplies the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCenterTabWidget)
#include "tst_centertabwidget.moc"
