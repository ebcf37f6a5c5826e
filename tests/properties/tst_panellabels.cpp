// The panel's own texts in Chinese: the row labels, choices and group names
// are translated once, when the row model is built, so the catalogue is
// installed here before anything builds it.

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include "properties/browser/qtbuttonpropertybrowser.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"

// Compares the texts that the shared ItemManager hands out with their Chinese wording, first
// directly by property key, then through the group names of a filled panel. The slots depend on
// initTestCase, which QtTest runs first, to load and install the catalogue. The expected texts are
// spelled out here, so a changed translation has to be changed here too.
class TestPanelLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowLabels_data();
    void rowLabels();
    void choicesAndGroups();

private:
    // Kept as a member because installTranslator does not take ownership: the translator must live
    // as long as it is installed.
    QTranslator m_translator;
};

void TestPanelLabels::initTestCase()
{
    // A failure here ends initTestCase, and QtTest then runs none of the label tests.
    QVERIFY(m_translator.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestPanelLabels::rowLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::newRow("geometry") << "rect" << QString::fromUtf8("位置尺寸");
    QTest::newRow("rotation") << "rotate" << QString::fromUtf8("旋转");
    QTest::newRow("font size") << "fontsize" << QString::fromUtf8("字号");
    QTest::newRow("repeat") << "repeat" << QString::fromUtf8("重复");
    QTest::newRow("year offset") << "year" << QString::fromUtf8("年偏移");
    QTest::newRow("picture") << "imagewidget" << QString::fromUtf8("浏览");
    // A key without a label gives an empty text, not the key itself.
    QTest::newRow("no label") << "datasource" << QString();
}

void TestPanelLabels::rowLabels()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(ItemManager::instance()->propertyLabel(key), label);
}

void TestPanelLabels::choicesAndGroups()
{
    QCOMPARE(ItemManager::instance()->propertyChoices("datasource"),
             QStringList({QString::fromUtf8("固定内容"), QString::fromUtf8("数据库"),
                          QString::fromUtf8("序列号"), QString::fromUtf8("日期"),
                          QString::fromUtf8("时间")}));
    QCOMPARE(ItemManager::instance()->propertyChoices("pattern"),
             QStringList({QString::fromUtf8("无"), QString::fromUtf8("实心")}));
    // The date formats are fixed texts, never translated.
    QCOMPARE(ItemManager::instance()->propertyChoices("dateformat").at(6), QString::fromUtf8("yyyy-MM-dd(年-月-日)"));

    ItemProWidget panel;
    // One row from each of two groups is enough to make both groups appear; the order of the names
    // is compared as well.
    panel.setRows({{"richtextbutton", QString()}, {"rect", QRectF()}});
    QStringList groups;
    for (QtProperty *group : panel.browser()->properties())
        groups << group->propertyName();
    QCOMPARE(groups, QStringList({QString::fromUtf8("富文本"), QString::fromUtf8("位置尺寸")}));
}

QTEST_MAIN(TestPanelLabels)
#include "tst_panellabels.moc"
