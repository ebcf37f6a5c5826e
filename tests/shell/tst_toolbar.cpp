// The tool bar as a user meets it: every button reports its own object name
// when clicked or through its shortcut, shows its picture and its greyed
// picture when disabled, and the enable codes switch exactly their buttons.

#include "items/actioncodes.h"
#include "shell/toolbar.h"

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// The order matters: clickReportsObjectName_data pairs this list by index with its texts and
// pictures, so a button added here needs an entry at the same place in both. Index 15, for
// example, joins frontBtn, "Previous" and "Upperbardata".
const QStringList kAllButtons{"newFileBtn", "openFileBtn", "saveBtn",      "printBtn",       "cutBtn",
                              "copyBtn",    "delBtn",      "pasteBtn",     "undoBtn",        "redoBtn",
                              "labelSizeBtn", "labelRotateBtn", "zoomInBtn", "zoomOutBtn",   "fitWindowBtn",
                              "frontBtn",   "nextBtn",     "firstBtn",     "lastBtn",        "updateBtn",
                              "dataBaseBtn"};

// Prefixes for file names, hence the closing slash. The spelling has to match the resource paths
// exactly, because a path that does not resolve loads as a null image rather than raising an
// error.
const QString kNormal = QStringLiteral(":/pcicon/toolbaricon/nromal/");
const QString kGrey = QStringLiteral(":/pcicon/toolbaricon/gray/");

// The picture an icon draws in a mode, at the size of its source file.
// Both sides in the pixmap's own premultiplied format, so that the rounding
// of half-transparent edges is the same on each side.
QImage shown(const QIcon &icon, const QString &file, QIcon::Mode mode)
{
    // Asking for the file's own size keeps the icon from scaling its picture, which would change
    // pixels. A missing file gives an empty size and a null result, and picture() gives null for
    // it too, so the two would compare equal. Tests that expect equality therefore check that the
    // file exists first.
    const QSize size = QImage(file).size();
    return icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Loads through QPixmap rather than straight into a QImage, so the file takes the same route into
// pixmap format as the icon's picture does in shown().
QImage picture(const QString &file)
{
    return QPixmap(file).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
}

// Each test function, and each data row of one, runs between its own init() and cleanup(). A
// button disabled in one row is therefore enabled again in the next, which gets a new bar.
class TestToolBar : public QObject
{
    Q_OBJECT

private:
    // Searches the whole child tree and gives null for an unknown name. Only
    // formHasEveryButtonOnce checks for that; the other tests dereference the result directly and
    // rely on the names being right.
    QToolButton *button(const QString &name) const { return m_bar->findChild<QToolButton *>(name); }

    ToolBar *m_bar = nullptr;

private slots:
    void init()
    {
        m_bar = new ToolBar;
        // The bar has to be laid out and on screen before a test sends mouse clicks or compares
        // button positions.
        m_bar->resize(1400, 75);
        m_bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_bar));
    }

    void cleanup()
    {
        delete m_bar;
        m_bar = nullptr;
    }

    // Twenty-one tool buttons in total and twenty-one different names that are all found leave no
    // room for a duplicate or an unlisted button. The counts and the loop prove this only
    // together.
    void formHasEveryButtonOnce()
    {
        const QList<QToolButton *> buttons = m_bar->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), kAllButtons.size());
        QCOMPARE(m_bar->buttonGroup()->buttons().size(), kAllButtons.size());
        for (const QString &name : kAllButtons) {
            // The name is passed as the failure message, since the loop would otherwise not tell
            // which button is missing. This check also has to come before the lines that
            // dereference the pointer.
            QVERIFY2(button(name), qPrintable(name));
            QVERIFY(button(name)->isEnabled());
            QVERIFY(button(name)->autoRaise());
            QVERIFY(button(name)->toolTip().isEmpty());
        }
        for (const char *separator : {"line", "line_2", "line_3"})
            QVERIFY(m_bar->findChild<QFrame *>(QLatin1String(separator)));
    }

    void clickReportsObjectName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        const QStringList texts{"New",   "Open",        "Save",         "Print",   "Cut",      "Copy",   "Delete",
                                "Paste", "Undo",        "Redo",         "Label Setup", "Label Rotate", "Zoom In",
                                "Zoom Out", "Fit",      "Previous",     "Next",    "First",    "Last",   "Refresh",
                                "Database"};
        const QStringList pictures{"new",          "open",           "save",           "Printing",
                                   "shear",        "copy",           "delete",         "paste",
                                   "revoke_default", "redo_default", "Labelsetting",   "paperrotation",
                                   "enlarge",      "narrow",         "Adaptivewindow", "Upperbardata",
                                   "Nextbardata",  "Mostforwarddata", "Finaldata",     "Refresh",
                                   "Databasemanagement"};
        // One row per button, tagged with its object name. The loop runs to the length of
        // kAllButtons and reads the other two lists with at(), so neither may be shorter.
        for (int i = 0; i < kAllButtons.size(); ++i)
            QTest::newRow(qPrintable(kAllButtons.at(i))) << kAllButtons.at(i) << texts.at(i) << pictures.at(i);
    }

    void clickReportsObjectName()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        QToolButton *target = button(name);
        QCOMPARE(target->text(), text);
        const QString file = kNormal + picture + QStringLiteral(".png");
        // Without this check a wrong file name would pass the next comparison, as both sides would
        // be null images.
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // The leading :: is needed because the fetched variable picture hides the function of the
        // same name.
        QCOMPARE(shown(target->icon(), file, QIcon::Normal), ::picture(file));

        QSignalSpy triggered(m_bar, &ToolBar::onToolButtonTriggeredSignal);
        QTest::mouseClick(target, Qt::LeftButton);
        // Exactly one signal per click: a button connected twice would give 2 here.
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toString(), name);

        // A disabled button does not react.
        target->setEnabled(false);
        // The spy still holds the signal from the first click, so an unchanged count of 1 means
        // that this click added nothing.
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
    }

    // Checks one or more samples of each kind of button: large ones with the text under a 36 pixel
    // icon, edit buttons with the text beside a 25 pixel icon, and the record and database
    // buttons, for which only the style is compared.
    void buttonKinds()
    {
        for (const char *name : {"newFileBtn", "saveBtn", "undoBtn", "labelSizeBtn", "fitWindowBtn"}) {
            QCOMPARE(button(QLatin1String(name))->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(button(QLatin1String(name))->iconSize(), QSize(36, 36));
        }
        for (const char *name : {"cutBtn", "copyBtn", "delBtn", "pasteBtn"}) {
            QCOMPARE(button(QLatin1String(name))->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            QCOMPARE(button(QLatin1String(name))->iconSize(), QSize(25, 25));
        }
        for (const char *name : {"frontBtn", "lastBtn", "dataBaseBtn"})
            QCOMPARE(button(QLatin1String(name))->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // The two large rows of edit buttons stand on top of each other.
        QVERIFY(button(QStringLiteral("cutBtn"))->y() < button(QStringLiteral("copyBtn"))->y());
        // The same x with a smaller y puts cutBtn directly above copyBtn. Both coordinates are
        // relative to the parent widget, so the comparison holds only while the two buttons share
        // a parent.
        QCOMPARE(button(QStringLiteral("cutBtn"))->x(), button(QStringLiteral("copyBtn"))->x());
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::newRow("new") << "newFileBtn" << "Ctrl+N";
        QTest::newRow("paste") << "pasteBtn" << "Ctrl+V";
        QTest::newRow("delete") << "delBtn" << "Del";
        // The first plus joins the keys and the second is the key itself.
        QTest::newRow("zoom in") << "zoomInBtn" << "Ctrl++";
        QTest::newRow("fit") << "fitWindowBtn" << "Ctrl+Alt+0";
        // An empty key text makes an empty QKeySequence, which is what a button without a shortcut
        // returns.
        QTest::newRow("label setup has none") << "labelSizeBtn" << "";
        QTest::newRow("records have none") << "nextBtn" << "";
    }

    void shortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QCOMPARE(button(name)->shortcut(), QKeySequence(keys));
    }

    void shortcutWorksOnlyWhileEnabled()
    {
        // Shortcuts of this kind fire only in the active window, so being visible is not enough
        // and the test waits for activation before it sends keys.
        m_bar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_bar));
        QSignalSpy triggered(m_bar, &ToolBar::onToolButtonTriggeredSignal);
        // A shortcut clicks its button the animated way, a moment later.
        QTest::keyClick(m_bar, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
        // Polls until the count is reached, because the click has not yet happened when keyClick
        // returns.
        QTRY_COMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toString(), QStringLiteral("fitWindowBtn"));

        // ViewGroup includes fitWindowBtn, the button that has just answered the same keys.
        m_bar->setActionEnabled(ActionCode::ViewGroup, false);
        QTest::keyClick(m_bar, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
        // Then a shortcut that does reach its button, as the marker that
        // the key events have been handled.
        QTest::keyClick(m_bar, Qt::Key_N, Qt::ControlModifier);
        // Had the disabled button still reacted, its signal would have come from the earlier key
        // press and taken index 1. Finding newFileBtn there shows that Ctrl+Alt+0 was ignored,
        // without waiting a fixed time for nothing to happen.
        QTRY_COMPARE(triggered.count(), 2);
        QCOMPARE(triggered.at(1).at(0).toString(), QStringLiteral("newFileBtn"));
    }

    void codesSwitchTheirButtons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("view") << ActionCode::ViewGroup
                              << QStringList{"labelRotateBtn", "zoomInBtn", "zoomOutBtn", "fitWindowBtn"};
        QTest::newRow("new and open") << ActionCode::NewOpenGroup << QStringList{"newFileBtn", "openFileBtn"};
        QTest::newRow("save") << ActionCode::Save << QStringList{"saveBtn"};
        QTest::newRow("print") << ActionCode::Print << QStringList{"printBtn"};
        QTest::newRow("label setup") << ActionCode::LabelSetup << QStringList{"labelSizeBtn"};
        QTest::newRow("edit") << ActionCode::EditGroup << QStringList{"cutBtn", "copyBtn", "delBtn"};
        QTest::newRow("undo") << ActionCode::Undo << QStringList{"undoBtn"};
        QTest::newRow("redo") << ActionCode::Redo << QStringList{"redoBtn"};
        QTest::newRow("paste") << ActionCode::Paste << QStringList{"pasteBtn"};
        QTest::newRow("records") << ActionCode::RecordGroup
                                 << QStringList{"updateBtn", "frontBtn", "nextBtn", "firstBtn", "lastBtn"};
        QTest::newRow("data import") << ActionCode::Database << QStringList{"dataBaseBtn"};
        // An empty list means that the code must leave every button of the bar enabled.
        QTest::newRow("save as lives in the menu") << ActionCode::SaveAs << QStringList{};
        QTest::newRow("recent files live in the menu") << ActionCode::RecentFiles << QStringList{};
        QTest::newRow("insert group is the palette's") << ActionCode::InsertGroup << QStringList{};
    }

    // Goes through all buttons after each switch, so a code that reaches too far fails as well as
    // one that does too little. With EditGroup off, cutBtn has to be disabled while pasteBtn stays
    // enabled.
    void codesSwitchTheirButtons()
    {
        QFETCH(int, code);
        QFETCH(QStringList, names);
        m_bar->setActionEnabled(code, false);
        for (const QString &name : kAllButtons)
            QCOMPARE(button(name)->isEnabled(), !names.contains(name));
        // The bar started with everything enabled, so switching the code back on must restore
        // exactly that state.
        m_bar->setActionEnabled(code, true);
        for (const QString &name : kAllButtons)
            QVERIFY(button(name)->isEnabled());
    }

    void disabledPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("disabled"); // the file the greyed button shows
        // The grey files follow no single naming pattern (-gray, -gary, _disable), so each row
        // spells out its file instead of deriving it from the normal one.
        QTest::newRow("save") << "saveBtn" << kNormal + "save.png" << kGrey + "save-gray.png";
        QTest::newRow("print") << "printBtn" << kNormal + "Printing.png" << kGrey + "Printing-gary.png";
        QTest::newRow("undo") << "undoBtn" << kNormal + "revoke_default.png" << kGrey + "revoke_disable.png";
        QTest::newRow("previous") << "frontBtn" << kNormal + "Upperbardata.png" << kGrey + "Upperbardata-gray.png";
        QTest::newRow("next") << "nextBtn" << kNormal + "Nextbardata.png" << kGrey + "Nextbardata-gary.png";
        QTest::newRow("first") << "firstBtn" << kNormal + "Mostforwarddata.png"
                               << kGrey + "Mostforwarddata-gray.png";
        QTest::newRow("refresh") << "updateBtn" << kNormal + "Refresh.png" << kGrey + "Refresh-gray.png";
        // These two look alike usable or not.
        QTest::newRow("last") << "lastBtn" << kNormal + "Finaldata.png" << kNormal + "Finaldata.png";
        QTest::newRow("database") << "dataBaseBtn" << kNormal + "Databasemanagement.png"
                                  << kNormal + "Databasemanagement.png";
    }

    void disabledPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, normal);
        QFETCH(QString, disabled);
        QVERIFY2(QFile::exists(disabled), qPrintable(disabled));
        const QIcon icon = button(name)->icon();
        // Asks the icon for its disabled picture directly; the button itself stays enabled.
        QCOMPARE(shown(icon, disabled, QIcon::Disabled), picture(disabled));
        // Guards the comparison above: if the grey file held the same image as the normal one, a
        // match would not show that the icon has a grey picture. Rows that name one file twice are
        // left out.
        if (disabled != normal)
            QVERIFY(picture(disabled) != picture(normal));
    }

    void newAndOpenGreyThemselves()
    {
        // No picture of their own: the toolkit's greyed rendering differs
        // from the normal picture.
        for (const char *name : {"newFileBtn", "openFileBtn"}) {
            // The names are C strings, so their contents are compared with qstrcmp; == would
            // compare addresses.
            const QString file = kNormal + (qstrcmp(name, "newFileBtn") == 0 ? "new.png" : "open.png");
            const QIcon icon = button(QLatin1String(name))->icon();
            // A missing file cannot slip through here, since two null images are equal and the
            // check asks for a difference.
            QVERIFY(shown(icon, file, QIcon::Disabled) != picture(file));
        }
    }
};

// Supplies main() with the QApplication that widgets need. The moc include below belongs to it, as
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"
