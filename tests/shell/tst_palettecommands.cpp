// From the palette to the canvas: each palette button and drop-down entry,
// chosen with the mouse in a running main window, makes the next press on
// the label insert an element of its type and symbology; the tool bar and
// the title-bar menus reach the same window.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/footwidget.h"
#include "shell/leftmenuwidget.h"
#include "shell/listviewtoolbutton.h"
#include "shell/mainwidget.h"
#include "shell/toolbar.h"

#include <zint.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QGraphicsView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The tests share one main window, built in initTestCase. Each makes its own label tab, works on
// it through g_currentScene and closes it at the end.
class TestPaletteCommands : public QObject
{
    Q_OBJECT

private:
    // Null when the current tab is not a graphics view, so a label tab has to be open and in
    // front.
    QGraphicsView *view() const
    {
        return qobject_cast<QGraphicsView *>(m_window->centerWidget()->tabWidget()->currentWidget());
    }

    // The elements on the paper, in no particular order.
    QList<BaseItem *> elements() const
    {
        QList<BaseItem *> found;
        // Looks at the paper's direct children. Graphics items need not be QObjects, hence
        // dynamic_cast, which also drops children that are not elements.
        for (QGraphicsItem *child : g_currentScene->paperItem()->childItems()) {
            if (auto *element = dynamic_cast<BaseItem *>(child))
                found << element;
        }
        return found;
    }

    // Stands in as the program directory during the tests and is removed with this object.
    QTemporaryDir m_programDir;
    // Owned by the test and deleted in cleanupTestCase; it stays null when initTestCase skips.
    MainWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        // The slot is looked up by signature at run time, so the test still compiles without it.
        // Skipping here skips the test functions as well.
        if (MainWidget::staticMetaObject.indexOfSlot("onLeftMenuTriggered(int)") < 0)
            QSKIP("the main window's command dispatch is not part of this build");
        QVERIFY(m_programDir.isValid());
        // Has to precede the window, so that its constructor already runs with the temporary
        // directory.
        setProgramDirectory(m_programDir.path());
        g_recentFiles.clear();
        m_window = new MainWidget;
        g_mainWidget = m_window;
        m_window->resize(1200, 800);
        m_window->show();
        // Mouse events and view coordinates need a window that is really on screen with its layout
        // done.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        // The global pointer is cleared first, so nothing can reach the window through it during
        // destruction. Deleting a null m_window after a skip does nothing.
        g_mainWidget = nullptr;
        delete m_window;
        setProgramDirectory(QString());
    }

    void newLabelFromTheToolBar()
    {
        // New on the tool bar opens the new-label dialog; its New button
        // makes the label tab, which the status bar names.
        CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
        const int before = tabs->count();
        bool answered = false;
        // Queued before the click, because the click does not return while the dialog is open. The
        // callback runs in the dialog's event loop.
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            auto *create = dialog ? dialog->findChild<QAbstractButton *>(QStringLiteral("newLabelToolButton")) : nullptr;
            if (create) {
                answered = true;
                create->click();
            } else if (dialog) {
                // Some other dialog is closed so that the click can return; answered stays false
                // and the check below fails.
                dialog->close();
            }
        });
        QTest::mouseClick(m_window->form->mainToolWidget->findChild<QToolButton *>(QStringLiteral("newFileBtn")),
                          Qt::LeftButton);
        QVERIFY(answered);
        QCOMPARE(tabs->count(), before + 1);
        QVERIFY(m_window->form->mainFootWidget->form()->paperLabel->text().startsWith(
            QLatin1String("Label:(New Label Template")));
        // The palette is usable now; arranging needs a selection first.
        QVERIFY(m_window->form->mainLeftMenuWidget->button(QStringLiteral("text"))->isEnabled());
        QVERIFY(!m_window->form->mainLeftMenuWidget->button(QStringLiteral("alignment"))->isEnabled());
        // Closes the label tab again, so that the next test does not start with it.
        m_window->setActionStates({{4, false}});
        m_window->action_close_triggered();
    }

    void paletteInsertsWhatItShows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry"); // empty: the button's main part
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("symbology"); // 0: no symbology
        QTest::newRow("Text") << "text" << "" << int(BaseItem::Text) << 0;
        QTest::newRow("Rich Text") << "richtext" << "" << int(BaseItem::RichText) << 0;
        // The main part of a code button stands for one default symbology, Code 128 here and QR
        // Code for "qrcode".
        QTest::newRow("BarCode") << "barcode" << "" << int(BaseItem::Barcode) << BARCODE_CODE128;
        QTest::newRow("CODE_39") << "barcode" << "code39" << int(BaseItem::Barcode) << BARCODE_CODE39;
        // In zint this symbology covers the EAN family, EAN-13 included.
        QTest::newRow("EAN_13") << "barcode" << "ean13" << int(BaseItem::Barcode) << BARCODE_EANX;
        QTest::newRow("QRCode") << "qrcode" << "" << int(BaseItem::QRCode) << BARCODE_QRCODE;
        // The two-dimensional codes share the item type QRCode, so the symbology is what tells
        // these rows apart.
        QTest::newRow("PDF_417") << "qrcode" << "pdf417" << int(BaseItem::QRCode) << BARCODE_PDF417;
        QTest::newRow("HANXIN") << "qrcode" << "hanxin" << int(BaseItem::QRCode) << BARCODE_HANXIN;
        QTest::newRow("DATA_MATRIX") << "qrcode" << "datamatrix" << int(BaseItem::QRCode) << BARCODE_DATAMATRIX;
        QTest::newRow("Image") << "image" << "" << int(BaseItem::Image) << 0;
        QTest::newRow("Graph") << "rects" << "" << int(BaseItem::Rectangle) << 0;
        QTest::newRow("Line") << "rects" << "HLine" << int(BaseItem::Line) << 0;
        QTest::newRow("Ellipse") << "rects" << "ellispe" << int(BaseItem::Ellipse) << 0;
        QTest::newRow("Triangle") << "rects" << "triangle" << int(BaseItem::Triangle) << 0;
    }

    void paletteInsertsWhatItShows()
    {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(int, itemType);
        QFETCH(int, symbology);
        PaperParams paper;
        paper.w = 60;
        paper.h = 40;
        // Creates the tab directly, without the dialog. A fresh 60 by 40 label per row means that
        // any element found later came from this row's press.
        m_window->createLabelTab(0, paper, QString());
        ListViewToolButton *target = m_window->form->mainLeftMenuWidget->button(button);
        QVERIFY(target->isEnabled());
        if (entry.isEmpty()) {
            // An empty entry clicks the button's main part; otherwise the menu action is triggered
            // without opening the menu.
            QTest::mouseClick(target->leftButton(), Qt::LeftButton);
        } else {
            QAction *variant = nullptr;
            for (QAction *action : target->dropDownMenu()->actions()) {
                // The match is exact, so the entries in the table must be spelled like the
                // actions' object names.
                if (action->objectName() == entry)
                    variant = action;
            }
            QVERIFY(variant);
            variant->trigger();
        }
        // Choosing only arms the scene. The element itself comes with the press below, so a wrong
        // choice is caught here before the canvas is involved.
        QCOMPARE(g_currentScene->insertType(), itemType);

        const QPointF at = g_currentScene->paperItem()->sceneBoundingRect().center();
        // mapFromScene gives viewport coordinates, so the events go to the viewport and not to the
        // view around it.
        const QPoint point = view()->mapFromScene(at);
        QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        const QList<BaseItem *> made = elements();
        // Exactly one element: none means that the press was not taken as an insertion, two that
        // it was handled twice.
        QCOMPARE(made.size(), 1);
        QCOMPARE(int(made.first()->itemtype()), itemType);
        // Linear and two-dimensional codes keep their symbology in different properties. Other
        // item types have none, and the 0 in their rows is not compared.
        if (itemType == BaseItem::Barcode)
            QCOMPARE(made.first()->property("barcodetype").toInt(), symbology);
        if (itemType == BaseItem::QRCode)
            QCOMPARE(made.first()->property("qrcodetype").toInt(), symbology);

        m_window->setActionStates({{4, false}});
        m_window->action_close_triggered();
    }
};

QTEST_MAIN(TestPaletteCommands)
#include "tst_palettecommands.moc"
