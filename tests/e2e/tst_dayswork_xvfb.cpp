// A day's work at the label printer, through the real window on a real X
// server: mouse clicks and keys on the widgets a person uses, found by their
// object names or the labels they show, in English and then in Chinese, up to
// printing on a private print server's label queue. Every dialog the walk
// opens is pictured into the folder the test names in its output.

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDomDocument>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <limits>

#include "canvas/graphicsscene.h"
#include "canvas/newfilebuild.h"
#include "canvas/paperitem.h"
#include "items/basedatabase.h"
#include "items/baseitem.h"
#include "items/itemattributes.h"
#include "items/constants.h"
#include "printing/databasemanagement.h"
#include "printing/printmanagement.h"
#include "printing/printrender.h"
#include "printing/printscene.h"
#include "printing/support/printserver.h"
#include "properties/editors/contentwidget.h"
#include "properties/editors/locationsize.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/leftmenuwidget.h"
#include "shell/listviewtoolbutton.h"
#include "shell/mainwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/messagewidget.h"
#include "shell/startup.h"
#include "shell/tabbuttonwidget.h"
#include "shell/toolbar.h"

namespace {

// Lets the window system, the layouts and deferred deletions settle.
void settle(int rounds = 5)
{
    // A round deletes what was handed to deleteLater and then runs the event loop for 20 ms, so
    // the default five rounds take at least 100 ms. Work that one round posts, such as a new
    // layout request, is picked up by the next.
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
}

// The walk's mouse goes through the window system's queue, as a real mouse
// does, so a press held over a move reaches the canvas as a drag.
QPoint inWindow(QWidget *widget, const QPoint &pos)
{
    // Events sent to a window carry the window's coordinates, while callers give positions inside
    // the widget.
    return widget->mapTo(widget->window(), pos);
}

// Sends to the native window and lets Qt find the widget under the point, so a widget covered by
// another does not get the press. The widget's window must have been shown, since there is no
// window handle before that.
void press(QWidget *w, const QPoint &p, Qt::KeyboardModifiers mods = {})
{
    QTest::mousePress(w->window()->windowHandle(), Qt::LeftButton, mods, inWindow(w, p));
}

// Has to follow each press(): until the release the pressed widget keeps the mouse, and later
// moves would count as a drag.
void release(QWidget *w, const QPoint &p, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseRelease(w->window()->windowHandle(), Qt::LeftButton, mods, inWindow(w, p));
}

void moveTo(QWidget *w, const QPoint &p)
{
    // No button is named here because QTest remembers the one held down, so the same call is a
    // hover on its own and a drag between press() and release().
    QTest::mouseMove(w->window()->windowHandle(), inWindow(w, p));
}

void click(QWidget *w, const QPoint &p = QPoint(), Qt::KeyboardModifiers mods = {})
{
    // A null point stands for the centre. QPoint(0, 0) is null as well, so the top left corner
    // cannot be clicked through this function.
    const QPoint at = p.isNull() ? w->rect().center() : p;
    moveTo(w, at);
    press(w, at, mods);
    release(w, at, mods);
}

void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    moveTo(w, from);
    press(w, from);
    // The way is cut into six moves, and the last lands exactly on the target. For an offset of
    // (30, -24) each move adds (5, -4).
    const int steps = 6;
    for (int i = 1; i <= steps; ++i)
        moveTo(w, from + (to - from) * i / steps);
    release(w, to);
}

// Replaces a field's text by typing, as a person does: select all, type, Tab.
void typeInto(QWidget *field, const QString &text)
{
    // The field must not be null. The final Tab moves the focus on, which makes a spin box or line
    // edit take over the typed value; without it the text could still be pending when the next
    // step looks.
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Runs a click once the step that decided it has returned: a click that opens
// a modal dialog runs that dialog's event loop, in which the next step answers.
void later(QWidget *target, const std::function<void(QWidget *)> &act)
{
    // The target may be deleted before the timer fires, for example with its dialog. The guarded
    // pointer is then null and the action is dropped.
    QPointer<QWidget> guard(target);
    QTimer::singleShot(0, [guard, act] {
        if (guard)
            act(guard);
    });
}

void laterClick(QWidget *target, const QPoint &at = QPoint())
{
    // This click goes straight to the widget, in the widget's own coordinates, and a null point
    // again means the centre.
    later(target, [at](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, at); });
}

// Answers the pop-up menus and modal dialogs a click opens, in order. Each
// step waits for its widget; a modal widget no step expects is pictured,
// recorded and dismissed, so the walk fails instead of hanging.
class Script : public QObject
{
public:
    using Step = std::function<bool(QWidget *)>;

    // The counter is the test's own and is shared by its scripts, so picture numbers run on from
    // one script to the next. It must outlive the script.
    Script(const QString &shotDir, const QString &prefix, int *counter)
        : m_shotDir(shotDir), m_prefix(prefix), m_counter(counter)
    {
        connect(&m_timer, &QTimer::timeout, this, &Script::poll);
        // The timer also fires inside the nested event loop of a modal dialog or an open menu.
        // That is how steps get answered while the click that opened the dialog has not returned.
        m_timer.start(10);
    }

    // Steps run in the order they are added. One that returns false is called again at a later
    // poll with the widget then on top, so until it returns true it should do nothing that cannot
    // be repeated.
    void then(const Step &step) { m_steps.append(step); }

    // Chooses the entry of a menu that the next click opens, through its
    // sub-menus; menus are the ones the entry may lie in, root the one opened.
    void menuEntry(QAction *entry, const QList<QMenu *> &menus, QMenu *root)
    {
        // Built backwards from the entry to the opened menu. An entry in a sub-menu of root gives
        // two actions, the one that opens the sub-menu and then the entry itself; an entry lying
        // directly in root gives one.
        QList<QAction *> path;
        for (QAction *a = entry; a;) {
            QMenu *holder = nullptr;
            for (QMenu *menu : menus)
                if (menu->actions().contains(a))
                    holder = menu;
            // No listed menu holds this action, so the climb ends. If that happens at the entry
            // itself, the path stays empty and no step is added.
            if (!holder)
                break;
            path.prepend(a);
            a = holder == root ? nullptr : holder->menuAction();
        }
        for (QAction *action : qAsConst(path)) {
            then([action](QWidget *top) {
                auto *menu = qobject_cast<QMenu *>(top);
                // While a sub-menu is still opening, its parent is the active pop-up and lacks the
                // action. Returning false waits for the right menu.
                if (!menu || !menu->actions().contains(action))
                    return false;
                // Down through the entries to this one, then into its
                // sub-menu or on it, as the keyboard does.
                for (int i = 0; i <= menu->actions().size() && menu->activeAction() != action; ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                // The loop above presses Down at most once more than the menu has actions, eleven
                // times for ten, so an entry that cannot become active ends up here instead of
                // looping for ever. The step is then tried again until the script counts it as
                // stuck.
                if (menu->activeAction() != action) {
                    qWarning("menu entry %s not reached (enabled %d, visible %d)", qPrintable(action->text()),
                             action->isEnabled(), action->isVisible());
                    return false;
                }
                // Right only opens the sub-menu and returns. The final entry may open a modal
                // dialog, so its click is put off: run from here, the dialog's loop would start
                // inside poll() with m_busy still set, and no later step could answer it.
                if (action->menu())
                    QTest::keyClick(menu, Qt::Key_Right);
                else
                    laterClick(menu, menu->actionGeometry(action).center());
                return true;
            });
        }
    }

    // Types the path into the file dialog and accepts it with Return.
    void fileDialog(const QString &path)
    {
        // Relies on Qt's own file dialog, whose line edit and button box carry these object names.
        // A native dialog would not offer them.
        then([this, path](QWidget *top) {
            auto *dialog = qobject_cast<QFileDialog *>(top);
            if (!dialog)
                return false;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            // Added on each attempt that gets this far, so a single title also tells that the step
            // went through the first time.
            fileDialogs << dialog->windowTitle();
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, path);
            // A typed name that matches files opens the completer's list,
            // which would take the next click: Escape closes it, as a user does.
            if (QWidget *completer = QApplication::activePopupWidget())
                QTest::keyClick(completer, Qt::Key_Escape);
            auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            if (!box)
                return false;
            // Found by role rather than by text, since the label differs between opening and
            // saving and between languages.
            QAbstractButton *accept = nullptr;
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    accept = button;
            // The button may not be enabled yet right after the typing. The step is then repeated
            // from the start, which is harmless because the text is selected and replaced.
            if (!accept || !accept->isEnabled())
                return false;
            laterClick(accept);
            return true;
        });
    }

    // Presses button 1 to 3 of the program's message box.
    void message(int button)
    {
        then([this, button](QWidget *top) {
            auto *box = qobject_cast<MessageWidget *>(top);
            if (!box)
                return false;
            // The text is kept so that a caller can check how many questions the program asked.
            if (auto *text = box->findChild<QLabel *>(QStringLiteral("label")))
                messages << text->text();
            auto *pushButton = box->findChild<QPushButton *>(QStringLiteral("pushButton%1").arg(button));
            if (!pushButton)
                return false;
            laterClick(pushButton);
            return true;
        });
    }

    // A widget that stays up after its step on purpose (the print dialog
    // while it prints) is left alone until it goes.
    void leaveAlone(QWidget *widget) { m_leftAlone << widget; }

    // True once the last step was taken. The click that step put off may still be waiting, so
    // script() settles before it looks at results.
    bool done() const { return m_steps.isEmpty(); }
    // Class names of the widgets that were dismissed. A single entry makes script() fail the test.
    QStringList unexpected;
    QStringList messages;
    QStringList fileDialogs;
    QStringList shots;

private:
    void poll()
    {
        // Picturing a dialog and many steps run the event loop, in which this timer fires again.
        // Without the flag a step could be entered a second time while it is still at work.
        if (m_busy)
            return;
        // Menus are answered as pop-ups; any other pop-up (a file dialog's
        // completer list) belongs to the dialog under it.
        QWidget *top = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Falls back to the modal dialog when no menu is open, so a menu opened from a dialog is
        // answered first.
        if (!top)
            top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || m_leftAlone.contains(top))
            return;
        m_busy = true;
        // Taken before the step runs, so the picture shows the dialog as it opened.
        picture(top);
        // The clock restarts when another widget comes to the top and after a step was taken, so
        // the limit applies to one wait and not to the whole script.
        if (top != m_waitingOn) {
            m_waitingOn = top;
            m_waiting.start();
        }
        // A widget that no step takes within 15 s is one the walk did not expect.
        const bool stuck = m_waiting.elapsed() > 15000;
        // The step is removed only after it has returned. Nothing else changes the list meanwhile,
        // because m_busy keeps nested polls out.
        if (!m_steps.isEmpty() && m_steps.constFirst()(top)) {
            m_steps.removeFirst();
            m_waitingOn = nullptr;
        } else if (qEnvironmentVariableIsSet("DAYSWORK_TRACE")) {
            // This branch stands before the dismissal, so with the trace variable set a widget
            // nobody answers stays open and is reported at each poll instead of being closed.
            qInfo("waiting on %s (%s), %d steps left", top->metaObject()->className(),
                  qPrintable(top->windowTitle()), int(m_steps.size()));
        } else if ((!qobject_cast<QMenu *>(top) && m_steps.isEmpty()) || stuck) {
            // A dialog that comes up with no steps left is dismissed at once; a menu, or a widget
            // the next step keeps refusing, after the time limit. Dismissing ends the nested loop
            // and lets the click that opened the widget return.
            m_waitingOn = nullptr;
            unexpected << QString::fromLatin1(top->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
            else
                top->close();
        }
        m_busy = false;
    }

    void picture(QWidget *top)
    {
        // Menus are not pictured, and a dialog only once however often it is polled. The list
        // holds guarded pointers, so a new dialog at the address of a deleted one still counts as
        // new.
        if (qobject_cast<QMenu *>(top) || m_pictured.contains(top))
            return;
        m_pictured << top;
        settle(3);
        // The number is padded to two digits so that the files sort in the order of the walk: the
        // seventh picture of the English walk begins with en-07.
        const QString path = QDir(m_shotDir).filePath(QStringLiteral("%1-%2-%3.png")
                                                          .arg(m_prefix)
                                                          .arg(++*m_counter, 2, 10, QLatin1Char('0'))
                                                          .arg(QLatin1String(top->metaObject()->className())));
        if (top->grab().save(path))
            shots << path;
    }

    QTimer m_timer;
    QElapsedTimer m_waiting;
    // Cleared by Qt when the widget is deleted, so a dialog opened later at the same address
    // starts its own wait.
    QPointer<QWidget> m_waitingOn;
    QList<Step> m_steps;
    QList<QPointer<QWidget>> m_pictured;
    QList<QPointer<QWidget>> m_leftAlone;
    QString m_shotDir;
    QString m_prefix;
    int *m_counter;
    bool m_busy = false;
};

// Runs a step of the walk; a step that found its feature missing says so.
#define WALK(step)                                                                                  \
    do {                                                                                            \
        m_missing.clear();                                                                          \
        step();                                                                                     \
        if (QTest::currentTestFailed())                                                             \
            return;                                                                                 \
        if (!m_missing.isEmpty())                                                                   \
            QSKIP(qPrintable(m_missing));                                                           \
    } while (false)

// Returns from the function it stands in, so it fits only functions returning void, and the text
// must be a literal. WALK turns the note into a skipped test, while chineseWalk() collects it and
// goes on.
#define MISSING(text)                                                                               \
    do {                                                                                            \
        m_missing = QStringLiteral(text);                                                           \
        return;                                                                                     \
    } while (false)

// The label printer's queue on the walk's print server.
const char *const kLabelQueue = "TM-Label";

} // namespace

// Qt Test runs the slots in the order they are declared, and the walk depends on it: each step
// works on the window, the label and the elements the steps before left behind. A step that finds
// its ground missing says so through MISSING and is skipped. Helpers that check something return
// only from themselves when a check fails, so their callers ask currentTestFailed() before going
// on.
class TestDaysWorkXvfb : public QObject
{
    Q_OBJECT

private:
    // Stands in for the program's own folder: it holds the ini files and catalogues, while the
    // workbook and the saved label lie in m_work.
    QTemporaryDir m_programDir;
    QTemporaryDir m_work;
    QTemporaryDir m_cupsDir;
    // Stays null when a tool needed for printing is not installed; print() and chineseWalk() use
    // that to decide what can be asked for.
    QScopedPointer<PrintServer> m_printServer;
    // Set by print() and read by serialAdvanced(), which works out the next serial number from it.
    int m_printedLabels = 0;
    QString m_shotDir;
    QString m_prefix = QStringLiteral("en");
    // Set at the very end of bindInPanel(), so it is true only when all bindings went through.
    // Printing and the decoding of the exports depend on it.
    bool m_boundInPanel = false;
    int m_shotCount = 0;
    QString m_missing;
    // Owned by the test: startWindow() replaces it and cleanupTestCase() deletes it, and
    // g_mainWidget must follow each time so that it does not point to a deleted window.
    MainWidget *m_window = nullptr;
    QString m_labelPath;
    // The label file as last saved. closeAnsweringNo() compares the file on disk with it, so each
    // step that saves has to renew it.
    QByteArray m_savedBytes;
    QMap<int, QPointer<BaseItem>> m_items; // by item type, the first of each
    // Guarded, because closing the label's tab destroys its elements. closeAndOpenRecent() finds
    // the texts again in the reopened label.
    QPointer<BaseItem> m_dateText;
    QPointer<BaseItem> m_serialText;
    QStringList m_shots;

    // ---- the window's parts, found by name ----
    ListViewToolButton *fileButton() const
    {
        return m_window->form->mainTitleWidget->findChild<ListViewToolButton *>();
    }
    // Looks through the menus under the File button for the action with this object name, and
    // leaves out matches from the extension menu. Returns null when there is none, which choose()
    // turns into a failure.
    QAction *fileEntry(const char *name) const
    {
        for (QMenu *menu : fileButton()->findChildren<QMenu *>())
            for (QAction *action : menu->actions())
                if (action->objectName() == QLatin1String(name) && isInFileMenu(menu))
                    return action;
        return nullptr;
    }
    // Takes a match from any menu that does not lead up to the file menu, the extension menu and
    // its sub-menus among them.
    QAction *extensionEntry(const char *name) const
    {
        for (QMenu *menu : fileButton()->findChildren<QMenu *>())
            for (QAction *action : menu->actions())
                if (action->objectName() == QLatin1String(name) && !isInFileMenu(menu))
                    return action;
        return nullptr;
    }
    bool isInFileMenu(QMenu *menu) const
    {
        // Climbs from a menu to the one that holds its menu action until it meets one of the two
        // roots. A menu that leads to neither counts as not in the file menu.
        for (QMenu *m = menu; m;) {
            if (m == fileButton()->fileMenu())
                return true;
            if (m == fileButton()->extensionMenu())
                return false;
            QMenu *holder = nullptr;
            for (QMenu *other : fileButton()->findChildren<QMenu *>())
                if (other->actions().contains(m->menuAction()))
                    holder = other;
            m = holder;
        }
        return false;
    }
    QWidget *paletteButton(const char *name) const
    {
        auto *button = m_window->form->mainLeftMenuWidget->findChild<ListViewToolButton *>(QLatin1String(name));
        // The clickable part is the left half of the split button. Null means that the palette has
        // no button of this name.
        return button ? button->leftButton() : nullptr;
    }
    QAbstractButton *toolButton(const char *name) const
    {
        // Null when the name is unknown. Several steps use the result directly, so a renamed
        // button ends them with a crash, not with a message.
        return m_window->form->mainToolWidget->findChild<QAbstractButton *>(QLatin1String(name));
    }
    CenterTabWidget *tabs() const { return m_window->centerWidget()->tabWidget(); }
    QGraphicsView *view() const
    {
        // The tab's page may be the view itself or a widget around it. A page without a view gives
        // null, and scene() and paper() pass that on, so a step needs to test paper() alone.
        QWidget *page = tabs()->currentWidget();
        return page ? (qobject_cast<QGraphicsView *>(page) ? qobject_cast<QGraphicsView *>(page)
                                                            : page->findChild<QGraphicsView *>())
                    : nullptr;
    }
    GraphicsScene *scene() const { return view() ? qobject_cast<GraphicsScene *>(view()->scene()) : nullptr; }
    PaperItem *paper() const { return scene() ? scene()->paperItem() : nullptr; }
    QList<BaseItem *> elements(int type = 0) const
    {
        // Only direct children of the paper count. The dynamic cast leaves out children that are
        // not label elements, and type 0 takes all elements. The list is in stacking order, as
        // childItems() returns it.
        QList<BaseItem *> found;
        if (!paper())
            return found;
        for (QGraphicsItem *child : paper()->childItems()) {
            auto *item = dynamic_cast<BaseItem *>(child);
            if (item && (type == 0 || item->itemtype() == type))
                found << item;
        }
        return found;
    }
    // A point of the paper, in fractions of its size, where the viewport shows it.
    QPoint onPaper(double fx, double fy) const
    {
        // The result is in viewport coordinates, so it has to be clicked on view()->viewport().
        // The fractions make it independent of zoom and scrolling: (0.5, 0.5) is the middle of the
        // paper.
        const QRectF r = paper()->sceneBoundingRect();
        return view()->mapFromScene(QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy));
    }
    QPoint onItem(BaseItem *item, double fx = 0.5, double fy = 0.5) const
    {
        // The rectangle is in the element's own coordinates, and mapping it through the scene
        // takes in the element's position and rotation. (0, 0) is its top left corner and (1, 1)
        // its bottom right.
        const QRectF r = item->itemRect();
        return view()->mapFromScene(item->mapToScene(QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy)));
    }
    void script(Script &s, const std::function<void()> &action)
    {
        // The steps must be queued before this call, because a click that opens a modal dialog
        // returns only after the dialog has closed. The time limit below therefore covers just the
        // steps still open by then.
        action();
        QTRY_VERIFY_WITH_TIMEOUT(s.done(), 20000);
        settle();
        m_shots << s.shots;
        QVERIFY2(s.unexpected.isEmpty(), qPrintable(s.unexpected.join(QLatin1Char(' '))));
    }
    // Clicks a menu button and walks the menu to the entry.
    void choose(QAbstractButton *opener, QAction *entry, const std::function<void(Script &)> &after = {})
    {
        QVERIFY(opener && entry);
        Script s(m_shotDir, m_prefix, &m_shotCount);
        // The button that is pressed decides which menu opens, and so which one the path to the
        // entry starts from.
        const bool extension = opener == fileButton()->rightButton();
        s.menuEntry(entry, fileButton()->findChildren<QMenu *>(),
                    extension ? fileButton()->extensionMenu() : fileButton()->fileMenu());
        // Steps added here come after those of the menu, so they answer whatever the chosen entry
        // opens.
        if (after)
            after(s);
        script(s, [&] { QTest::mouseClick(opener, Qt::LeftButton); });
    }
    // Decodes the codes of a picture file with zbarimg, one text per code.
    static QStringList decode(const QString &picture)
    {
        QProcess zbar;
        // In raw mode zbarimg prints the bare texts, one per line. If the program cannot be
        // started the output is empty, and so is the list, which then fails the caller's
        // comparison.
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), picture});
        zbar.waitForFinished(60000);
        QStringList texts = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        texts.sort();
        return texts;
    }
    // What the label's codes show now: the texts of the bar code and the QR code.
    QStringList shownCodes() const
    {
        QStringList texts;
        // An element keeps its text as a list of strings, joined here into the one text its code
        // carries. Sorting makes the result comparable with decode().
        for (int type : {int(BaseItem::Barcode), int(BaseItem::QRCode)})
            for (BaseItem *item : elements(type))
                texts << item->property("text").toStringList().join(QString());
        texts.sort();
        return texts;
    }
    // The codes of the workbook's record n (from 1), sorted as decode() sorts.
    static QStringList recordCodes(int n)
    {
        // For record 1 the code comes first and the link second, because a capital T sorts before
        // a small h.
        QStringList texts{recordCode(n), recordLink(n)};
        texts.sort();
        return texts;
    }

    // ---- the property panel, found as a user finds its rows ----
    ItemProWidget *panel() const
    {
        // The window may hold more than one panel, so the visible one is taken. Null means that
        // none is shown.
        for (ItemProWidget *candidate : m_window->findChildren<ItemProWidget *>())
            if (candidate->isVisible())
                return candidate;
        return nullptr;
    }
    // The combo box of a choice row: the one offering that row's choices.
    QComboBox *choiceRow(const QString &key) const
    {
        // A row is recognised by its complete list of choices, in order, which works in both
        // languages because the expected texts come from the program as well. Two rows with equal
        // choices could not be told apart.
        const QStringList choices = ItemManager::instance()->propertyChoices(key);
        if (!panel())
            return nullptr;
        for (QComboBox *combo : panel()->findChildren<QComboBox *>()) {
            if (!combo->isVisible() || combo->count() != choices.size())
                continue;
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            if (items == choices)
                return combo;
        }
        return nullptr;
    }
    // The editor of a labelled row, by the label the row shows.
    template <class Editor>
    Editor *labelledRow(const QString &key) const
    {
        // The label and its editor must share a parent widget. The first editor of the wanted type
        // under that parent is taken, and it must be visible.
        const QString label = ItemManager::instance()->propertyLabel(key);
        if (!panel())
            return nullptr;
        for (QLabel *text : panel()->findChildren<QLabel *>()) {
            if (!text->isVisible() || text->text() != label)
                continue;
            if (auto *editor = text->parentWidget()->findChild<Editor *>())
                if (editor->isVisible())
                    return editor;
        }
        return nullptr;
    }
    ContentWidget *contentRow() const
    {
        if (!panel())
            return nullptr;
        for (ContentWidget *row : panel()->findChildren<ContentWidget *>())
            if (row->isVisible())
                return row;
        return nullptr;
    }
    // Selects one element by clicking it, the panel then showing its rows.
    void select(BaseItem *item)
    {
        // A click without Ctrl replaces the selection, so exactly one element must be selected
        // afterwards. The panel may be built a little later, so it is waited for.
        click(view()->viewport(), onItem(item));
        settle(2);
        QVERIFY(item->isSelected());
        QCOMPARE(scene()->selectedItems().size(), 1);
        QTRY_VERIFY(panel());
    }
    // Opens a combo box's list with a click and goes to the entry with the
    // arrow keys, taking it with Return: a click on the list right after it
    // opened may be taken for the end of the opening click.
    void chooseEntry(QComboBox *combo, int index)
    {
        QVERIFY(combo);
        click(combo);
        QPointer<QAbstractItemView> list(combo->view());
        QTRY_VERIFY(list->isVisible());
        // The direction is worked out again before each key, and there are at most count + 1 keys,
        // so an entry that cannot be reached fails the comparison below instead of hanging. From
        // row 0 to row 2 it takes two Downs.
        for (int i = 0; i <= combo->count() && list->currentIndex().row() != index; ++i)
            QTest::keyClick(list, list->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), index);
        // The choice may rebuild the panel, the combo box and its list with it.
        QTest::keyClick(list, Qt::Key_Return);
        settle(2);
        QTRY_VERIFY(!list || !list->isVisible());
    }
    // Sets a content element's source through the panel's source row.
    void chooseSource(BaseItem *item, int source)
    {
        select(item);
        if (QTest::currentTestFailed())
            return;
        QComboBox *combo = choiceRow(QStringLiteral("datasource"));
        QVERIFY2(combo, "no data source row in the panel");
        // The source's enumerator value serves as row number and as expected property value, so
        // the choices must stand in the order of the enumeration.
        chooseEntry(combo, source);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(item->property("datasource").toInt(), source);
    }
    // Binds a content element to a workbook column by clicking the column in
    // the content row's list.
    void bindToColumn(BaseItem *item, const QString &column)
    {
        chooseSource(item, BaseDatabase::Database);
        if (QTest::currentTestFailed())
            return;
        ContentWidget *content = nullptr;
        // Choosing the source may rebuild the panel, so the row is looked up again at each try
        // until it appears.
        QTRY_VERIFY((content = contentRow()));
        auto *list = content->findChild<QListWidget *>();
        QVERIFY(list && list->isVisible());
        QListWidgetItem *entry = nullptr;
        for (int i = 0; i < list->count(); ++i) {
            // The column names are shown by labels inside row widgets, so the label's text is
            // compared, not the text of the list item.
            auto *row = list->itemWidget(list->item(i));
            auto *label = row ? row->findChild<QLabel *>() : nullptr;
            if (label && label->text() == column)
                entry = list->item(i);
        }
        QVERIFY2(entry, qPrintable(QStringLiteral("column %1 is not offered").arg(column)));
        click(list->viewport(), list->visualItemRect(entry).center());
        settle(2);
        QTRY_COMPARE(item->property("currentdata").toString(), column);
    }
    void pictureWindow(const QString &what)
    {
        // Uses the same counter as the scripts, so window and dialog pictures share one sequence.
        settle(3);
        const QString path = QDir(m_shotDir).filePath(QStringLiteral("%1-%2-%3.png")
                                                          .arg(m_prefix)
                                                          .arg(++m_shotCount, 2, 10, QLatin1Char('0'))
                                                          .arg(what));
        if (m_window->grab().save(path))
            m_shots << path;
    }
    // The workbook's record n (from 1): what its Code and Link columns hold.
    static QString recordCode(int n) { return QStringLiteral("TSM-%1").arg(n, 4, 10, QLatin1Char('0')); }
    static QString recordLink(int n)
    {
        // Padded to four digits like the code, so record 7 ends in 0007 in both.
        return QStringLiteral("https://label.test/item/%1").arg(n, 4, 10, QLatin1Char('0'));
    }

    // ---- the steps of the walk ----
    void startWindow();
    void newLabel();
    void insertElements();
    void chooseDatabase();
    void bindInPanel();
    void editWithMouseAndKeys();
    void save();
    void closeAndOpenRecent();
    void print();
    void fillPrintDialog(PrintManagement *dialog);
    void exportPdfAndPng();
    void serialAdvanced();
    void closeAnsweringNo();

private slots:
    void initTestCase();
    void cleanupTestCase();

    void step01_startWindow() { WALK(startWindow); }
    void step02_newLabel() { WALK(newLabel); }
    void step03_insertElements() { WALK(insertElements); }
    void step04_chooseDatabase() { WALK(chooseDatabase); }
    void step05_bindInPanel() { WALK(bindInPanel); }
    void step06_editWithMouseAndKeys() { WALK(editWithMouseAndKeys); }
    void step07_save() { WALK(save); }
    void step08_closeAndOpenRecent() { WALK(closeAndOpenRecent); }
    void step09_print() { WALK(print); }
    void step10_exportPdfAndPng() { WALK(exportPdfAndPng); }
    void step11_serialAdvanced() { WALK(serialAdvanced); }
    void step12_closeAnsweringNo() { WALK(closeAnsweringNo); }

    // The same walk in Chinese; steps whose feature is missing are listed.
    void chineseWalk();
    void everyTextTranslated();
    void everyPictureExists();
};

void TestDaysWorkXvfb::initTestCase()
{
    QVERIFY(m_programDir.isValid() && m_work.isValid());
    m_shotDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dayswork-output"));
    // Removes the pictures of an earlier run, which would otherwise mix with the new ones.
    QDir(m_shotDir).removeRecursively();
    QVERIFY(QDir().mkpath(m_shotDir));
    qInfo("screenshots and outputs: %s", qPrintable(m_shotDir));

    // The catalogues have to lie in the temporary program folder before chineseWalk() switches the
    // language.
    for (const char *catalogue : {"zh_cn.qm", "qt_zh_CN.qm"})
        QVERIFY(QFile::copy(QDir(QStringLiteral(DESIGNER_BIN_DIR)).filePath(QLatin1String(catalogue)),
                            m_programDir.filePath(QLatin1String(catalogue))));
    QVERIFY(QFile::copy(QStringLiteral(TESTS_SOURCE_DIR "/e2e/fixtures/dayswork.xlsx"),
                        m_work.filePath(QStringLiteral("dayswork.xlsx"))));
    // Web pages are asked of a local port where nothing answers, so the walk
    // never depends on the network.
    QFile config(m_programDir.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[WEBHOSTS]\nwebhost=http://127.0.0.1:9\ndocumenthost=http://127.0.0.1:9\napihost=http://127.0.0.1:9\n");
    // Closing writes the buffered text out, so the program finds a complete file.
    config.close();
    QFile option(m_programDir.filePath(QStringLiteral("option.ini")));
    QVERIFY(option.open(QIODevice::WriteOnly));
    option.write("[LANGUAGE]\nlanguage=1\n");
    option.close();
    // Set once the ini files are complete and ahead of prepareApplication(), so the program starts
    // from this folder and in English.
    setProgramDirectory(m_programDir.path());

    // A label printer of the walk's own, there before the window lists the
    // printers: a private print server with one "TESSMOR LABEL" queue.
    bool canPrint = true;
    for (const char *tool : {"/usr/sbin/cupsd", "/usr/bin/zbarimg", "/usr/bin/pdftoppm"})
        canPrint = canPrint && QFile::exists(QLatin1String(tool));
    // Without all three tools no server is made. The walk still runs, but print() and
    // serialAdvanced() report themselves as missing.
    if (canPrint) {
        QVERIFY(m_cupsDir.isValid());
        m_printServer.reset(new PrintServer(m_cupsDir.filePath(QStringLiteral("cups"))));
        QVERIFY(m_printServer->start());
        QVERIFY(m_printServer->addQueue(QLatin1String(kLabelQueue)));
    }
    prepareApplication();
}

void TestDaysWorkXvfb::cleanupTestCase()
{
    // The window goes first, while the program folder and the print server it was working with are
    // still there.
    delete m_window;
    m_window = nullptr;
    g_mainWidget = nullptr;
    setProgramDirectory(QString());
    if (m_printServer)
        m_printServer->stop();
    qInfo("%d pictures in %s", int(m_shots.size()), qPrintable(m_shotDir));
}

void TestDaysWorkXvfb::startWindow()
{
    // Does nothing in the English walk, where no window exists yet.
    delete m_window;
    // The list is a global and outlives a window, so without this the Chinese walk would begin
    // with the English walk's label in it.
    g_recentFiles.clear();
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->setWindowTitle(QStringLiteral("TESSMOR Label"));
    m_window->resize(1600, 950);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    settle();
    QVERIFY(fileButton());
    // One tab is open at the start. Later steps count from here: two tabs with a label open, and
    // one again after it is closed.
    QCOMPARE(tabs()->count(), 1);
}

void TestDaysWorkXvfb::newLabel()
{
    QVERIFY(m_window);
    // Set by the step when the dialog appears. The step may use local variables by reference
    // because choose() returns only after the script has ended.
    bool seen = false;
    choose(fileButton()->leftButton(), fileEntry("newBuild"), [&](Script &s) {
        s.then([&](QWidget *top) {
            auto *dialog = qobject_cast<NewFileBuild *>(top);
            if (!dialog)
                return false;
            seen = true;
            auto *more = dialog->findChild<QCheckBox *>(QStringLiteral("moreSetCheckBox"));
            // Clicks 8 pixels from the left, where the box itself is, because the middle of a wide
            // check box may be empty space that does not react. It is clicked only when unchecked,
            // as a second click would switch it off.
            if (more && !more->isChecked())
                click(more, QPoint(8, more->height() / 2));
            typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("widthSpinBox")), QStringLiteral("50"));
            typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("heightSpinBox")), QStringLiteral("30"));
            typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("colCountSpinBox")), QStringLiteral("2"));
            typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("colSpacingSpinBox")), QStringLiteral("3"));
            settle();
            const QString path = QDir(m_shotDir).filePath(QStringLiteral("%1-%2-NewFileBuild-filled.png")
                                                              .arg(m_prefix).arg(++m_shotCount, 2, 10, QLatin1Char('0')));
            dialog->grab().save(path);
            m_shots << path;
            // The dialog closes through this click, so everything to be typed or pictured has to
            // come before it.
            laterClick(dialog->findChild<QPushButton *>(QStringLiteral("newLabelToolButton")));
            return true;
        });
    });
    QVERIFY(seen);
    QCOMPARE(tabs()->count(), 2);
    QVERIFY(paper());
    // The label measures 50 x 30 mm and stands two to a row with a gap of 3 mm. The print and
    // export steps count on these values.
    QCOMPARE(paper()->w(), 50.0);
    QCOMPARE(paper()->h(), 30.0);
    QCOMPARE(paper()->colcount(), 2);
    QCOMPARE(paper()->colspacing(), 3);
}

void TestDaysWorkXvfb::insertElements()
{
    if (!paper())
        MISSING("no label is open: the new-label step did not run");
    m_items.clear();
    // Tells the three texts apart: the first becomes the plain text in m_items, and the other two
    // get pointers of their own.
    enum Role { First, DateText, SerialText };
    // The positions are fractions of the paper, spread out so that later clicks hit the element
    // they mean. On a 50 x 30 mm label the bar code goes to about 2.5 mm from the left and 10.5 mm
    // from the top.
    const struct {
        const char *button;
        int type;
        double fx, fy;
        Role role;
    } inserts[] = {
        {"text", BaseItem::Text, 0.05, 0.05, First},       {"barcode", BaseItem::Barcode, 0.05, 0.35, First},
        {"qrcode", BaseItem::QRCode, 0.62, 0.08, First},   {"image", BaseItem::Image, 0.40, 0.05, First},
        {"rects", BaseItem::Rectangle, 0.62, 0.45, First}, {"text", BaseItem::Text, 0.05, 0.85, DateText},
        {"text", BaseItem::Text, 0.62, 0.85, SerialText},
    };
    for (const auto &insert : inserts) {
        const int before = elements(insert.type).size();
        QWidget *button = paletteButton(insert.button);
        QVERIFY2(button && button->isEnabled(), insert.button);
        // The palette button only switches the scene to insert mode; the element is made by the
        // next click on the paper.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(scene()->mode(), int(GraphicsScene::InsertMode));
        click(view()->viewport(), onPaper(insert.fx, insert.fy));
        settle(2);
        const QList<BaseItem *> now = elements(insert.type);
        // Counting elements of this type alone shows that the right kind was made. The new one is
        // then taken as the last of the list, which relies on its lying on top.
        QVERIFY2(now.size() == before + 1, insert.button);
        if (insert.role == DateText)
            m_dateText = now.last();
        else if (insert.role == SerialText)
            m_serialText = now.last();
        else
            m_items.insert(insert.type, now.last());
    }
    QCOMPARE(elements().size(), 7);
    QVERIFY(scene()->undoStack()->canUndo());

}

void TestDaysWorkXvfb::chooseDatabase()
{
    if (!paper())
        MISSING("no label is open");
    bool seen = false;
    QStringList sheets;
    // The preview is copied out while the dialog is open, since its widgets may be gone when the
    // checks below run.
    int previewRows = 0;
    QString previewFirst;
    choose(fileButton()->rightButton(), extensionEntry("setDataBase"), [&](Script &s) {
        // The dialog is met twice with the file dialog in between, so the two steps for it are
        // separate and in this order.
        s.then([&](QWidget *top) {
            auto *dialog = qobject_cast<DataBaseManagement *>(top);
            if (!dialog)
                return false;
            seen = true;
            laterClick(dialog->findChild<QAbstractButton *>(QStringLiteral("chooseFileToolButton")));
            return true;
        });
        s.fileDialog(m_work.filePath(QStringLiteral("dayswork.xlsx")));
        s.then([&](QWidget *top) {
            auto *dialog = qobject_cast<DataBaseManagement *>(top);
            if (!dialog)
                return false;
            // The file dialog's accept returns to its own event loop first;
            // the data loads once that loop has ended and the click returned.
            if (dialog->form().pathLabel->text() != m_work.filePath(QStringLiteral("dayswork.xlsx")))
                return false;
            settle(10);
            sheets.clear();
            for (int i = 0; i < dialog->form().tabHeaderCombox->count(); ++i)
                sheets << dialog->form().tabHeaderCombox->itemText(i);
            QAbstractItemModel *table = dialog->form().tableView->model();
            // -1 stands for a table without a model, so that a failure differs from an empty
            // sheet.
            previewRows = table ? table->rowCount() : -1;
            previewFirst = table ? table->index(0, 0).data().toString() : QString();
            const QString path = QDir(m_shotDir).filePath(QStringLiteral("%1-%2-DataBaseManagement-loaded.png")
                                                              .arg(m_prefix).arg(++m_shotCount, 2, 10, QLatin1Char('0')));
            dialog->grab().save(path);
            m_shots << path;
            laterClick(dialog->findChild<QAbstractButton *>(QStringLiteral("sureToolBtn")));
            return true;
        });
    });
    QVERIFY(seen);
    QCOMPARE(g_databasePath, m_work.filePath(QStringLiteral("dayswork.xlsx")));
    // The dialog showed the workbook's one sheet and its twenty records.
    QCOMPARE(sheets, QStringList{QStringLiteral("Stock")});
    // Twenty records are what the print step relies on for its twenty different codes.
    QCOMPARE(previewRows, 20);
    QCOMPARE(previewFirst, recordCode(1));
}

void TestDaysWorkXvfb::bindInPanel()
{
    if (!paper() || g_databasePath.isEmpty())
        MISSING("no label with a workbook is open");
    BaseItem *text = m_items.value(BaseItem::Text);
    BaseItem *barcode = m_items.value(BaseItem::Barcode);
    BaseItem *qr = m_items.value(BaseItem::QRCode);
    QVERIFY(text && barcode && qr && m_dateText && m_serialText);

    // The workbook's columns are named by position: 1 Code, 2 Name, 3 Link.
    bindToColumn(text, QStringLiteral("2"));
    if (QTest::currentTestFailed())
        return;
    pictureWindow(QStringLiteral("panel-text-bound"));
    // A bound element shows the first record at once, so the value in the workbook is compared
    // here and not just the column number.
    QCOMPARE(text->property("text").toStringList(), QStringList{QStringLiteral("Item 1")});
    bindToColumn(barcode, QStringLiteral("1"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(barcode->property("text").toStringList(), QStringList{recordCode(1)});
    // A bar code as a label printer can print it: bars two dots wide at
    // 203 dpi, typed into the panel's position and size row.
    auto *where = panel()->findChild<LocationSize *>();
    QVERIFY(where && where->isVisible());
    const QList<QLineEdit *> fields = where->findChildren<QLineEdit *>();
    // The fields are used by position: the third is checked as the width and the fourth as the
    // height, after the two for the place.
    QCOMPARE(fields.size(), 4);
    // At 203 dpi a width of 28 mm is about 224 dots, 28 / 25.4 x 203 = 223.8, which is 112 modules
    // of two dots.
    const QStringList typed{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("28"), QStringLiteral("8")};
    // The bar code must still be selected, because the fields act on the element shown in the
    // panel. Each entry is taken over by the Tab that ends typeInto().
    for (int i = 0; i < 4; ++i)
        typeInto(fields.at(i), typed.at(i));
    settle(2);
    QTRY_VERIFY2(qAbs(ItemAttributes::toMillimetres(barcode, barcode->w()) - 28) < 0.1,
                 qPrintable(QString::number(ItemAttributes::toMillimetres(barcode, barcode->w()))));
    QVERIFY(qAbs(ItemAttributes::toMillimetres(barcode, barcode->h()) - 8) < 0.1);
    bindToColumn(qr, QStringLiteral("3"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(qr->property("text").toStringList(), QStringList{recordLink(1)});
    pictureWindow(QStringLiteral("panel-qrcode-bound"));

    // The date text shows today, in the format chosen from the list.
    chooseSource(m_dateText, BaseDatabase::Date);
    if (QTest::currentTestFailed())
        return;
    const int isoDate = ItemManager::dateFormats().indexOf(QStringLiteral("yyyy-MM-dd(年-月-日)"));
    // Rules out -1 for a format that is not offered, and also the first entry of the list.
    QVERIFY(isoDate > 0);
    // The row in the list is also the stored value, so the same number is compared below.
    chooseEntry(choiceRow(QStringLiteral("dateformat")), isoDate);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(m_dateText->property("dateformat").toInt(), isoDate);
    QCOMPARE(m_dateText->property("text").toStringList(),
             QStringList{QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
    pictureWindow(QStringLiteral("panel-date"));

    // The serial text counts up from the number typed, and remembers where
    // printing left it.
    chooseSource(m_serialText, BaseDatabase::Serial);
    if (QTest::currentTestFailed())
        return;
    ContentWidget *content = nullptr;
    QTRY_VERIFY((content = contentRow()));
    auto *edit = content->findChild<QTextEdit *>();
    QVERIFY(edit && edit->isEnabled());
    // The click goes to the viewport, which is the text area of a QTextEdit, while the keys go to
    // the edit itself.
    click(edit->viewport());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("SN-0001"));
    settle(2);
    QTRY_COMPARE(m_serialText->property("text").toStringList(), QStringList{QStringLiteral("SN-0001")});
    auto *memory = labelledRow<QCheckBox>(QStringLiteral("memory"));
    QVERIFY2(memory, "no Memory row in the panel");
    // Memory has to be on, or the number would not move on after printing as serialAdvanced()
    // expects.
    click(memory, QPoint(8, memory->height() / 2));
    QTRY_VERIFY(m_serialText->property("memory").toBool());
    auto *preview = labelledRow<QLineEdit>(QStringLiteral("preview"));
    QVERIFY2(preview, "no Preview row in the panel");
    // The preview counts the digits alone, without the SN- in front, and keeps their width of
    // four.
    QTRY_VERIFY2(preview->text().startsWith(QStringLiteral("0001,0002,0003")), qPrintable(preview->text()));
    pictureWindow(QStringLiteral("panel-serial"));
    m_boundInPanel = true;
}

void TestDaysWorkXvfb::editWithMouseAndKeys()
{
    BaseItem *rect = m_items.value(BaseItem::Rectangle);
    BaseItem *text = m_items.value(BaseItem::Text);
    BaseItem *barcode = m_items.value(BaseItem::Barcode);
    BaseItem *qr = m_items.value(BaseItem::QRCode);
    if (!rect || !text || !barcode || !qr)
        MISSING("the elements were not inserted");
    QWidget *viewport = view()->viewport();
    // The stack is read here to see that the arrow keys leave commands that can be undone.
    QUndoStack *undo = scene()->undoStack();

    // Move the rectangle with the mouse.
    const QPointF before = rect->scenePos();
    // An unfilled rectangle is taken by its outline, away from the handles.
    const QPoint grab = onItem(rect, 0.25, 0.0) + QPoint(0, 1);
    // Taken at a quarter of the top edge and one pixel inside. The drag goes right and up, and
    // since y grows downwards a successful move has a positive x and a negative y.
    drag(viewport, grab, grab + QPoint(30, -24));
    settle(2);
    const QPointF moved = rect->scenePos() - before;
    // Only the direction is checked, as the distance in scene units depends on the zoom.
    QVERIFY2(moved.x() > 0 && moved.y() < 0, qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));

    // Resize it by its bottom-right handle.
    const double w = rect->w();
    const double h = rect->h();
    // One pixel inside the corner, so the press lands on the handle and not beside it.
    const QPoint corner = onItem(rect, 1.0, 1.0) - QPoint(1, 1);
    drag(viewport, corner, corner + QPoint(25, 15));
    settle(2);
    QVERIFY2(rect->w() > w && rect->h() > h,
             qPrintable(QStringLiteral("size %1x%2 -> %3x%4").arg(w).arg(h).arg(rect->w()).arg(rect->h())));

    // Nudge it with the arrow keys: 1 mm a press.
    const QPointF atNudge = rect->scenePos();
    const int commands = undo->count();
    QTest::keyClick(viewport, Qt::Key_Right);
    QTest::keyClick(viewport, Qt::Key_Right);
    QTest::keyClick(viewport, Qt::Key_Down);
    settle(2);
    const QPointF nudged = rect->scenePos() - atNudge;
    QVERIFY2(nudged.x() > 0 && nudged.y() > 0, qPrintable(QStringLiteral("nudged by %1,%2").arg(nudged.x()).arg(nudged.y())));
    // Asks for more commands, not for exactly three, so presses merged into one command would pass
    // as well.
    QVERIFY(undo->count() > commands);

    // Align the text and the barcode on their left edges.
    click(viewport, onItem(text));
    // Ctrl adds to the selection; a plain click would leave the bar code selected alone, and there
    // would be nothing to align.
    click(viewport, onItem(barcode), Qt::ControlModifier);
    QCOMPARE(scene()->selectedItems().size(), 2);
    QWidget *align = paletteButton("alignment");
    QVERIFY(align && align->isEnabled());
    QTest::mouseClick(align, Qt::LeftButton);
    settle(2);
    QVERIFY2(qAbs(text->sceneBoundingRect().left() - barcode->sceneBoundingRect().left()) < 1.0,
             qPrintable(QStringLiteral("%1 / %2").arg(text->sceneBoundingRect().left()).arg(barcode->sceneBoundingRect().left())));

    // Copy and paste the QR code, undo and redo the paste, then delete the copy.
    click(viewport, onItem(qr));
    QCOMPARE(scene()->selectedItems().size(), 1);
    QTest::mouseClick(toolButton("copyBtn"), Qt::LeftButton);
    // Paste becomes available only after the copy, possibly a moment later, so it is waited for.
    QTRY_VERIFY(toolButton("pasteBtn")->isEnabled());
    QTest::mouseClick(toolButton("pasteBtn"), Qt::LeftButton);
    settle(2);
    QCOMPARE(elements(BaseItem::QRCode).size(), 2);
    // The number of QR codes goes from 2 to 1 with the undo, back to 2 with the redo, and to 1
    // with the deletion.
    QTest::mouseClick(toolButton("undoBtn"), Qt::LeftButton);
    settle(2);
    QCOMPARE(elements(BaseItem::QRCode).size(), 1);
    QVERIFY(toolButton("redoBtn")->isEnabled());
    QTest::mouseClick(toolButton("redoBtn"), Qt::LeftButton);
    settle(2);
    QCOMPARE(elements(BaseItem::QRCode).size(), 2);
    // Takes the topmost QR code as the copy. The check after it makes sure that the bound one is
    // not deleted by mistake, as later steps still need it.
    BaseItem *copy = elements(BaseItem::QRCode).last();
    QVERIFY(copy != qr);
    click(viewport, onItem(copy));
    QVERIFY(copy->isSelected());
    QTest::mouseClick(toolButton("delBtn"), Qt::LeftButton);
    settle(2);
    QCOMPARE(elements(BaseItem::QRCode).size(), 1);
    // The label has unsaved changes here, which the save step needs: a disabled button would open
    // no file dialog.
    QVERIFY(toolButton("saveBtn")->isEnabled());
}

void TestDaysWorkXvfb::save()
{
    if (!paper())
        MISSING("no label is open");
    m_labelPath = m_work.filePath(QStringLiteral("%1-dayswork.lvz").arg(m_prefix));
    // With the file gone, saving raises no question about overwriting, for which the script has no
    // step.
    QFile::remove(m_labelPath);
    Script s(m_shotDir, m_prefix, &m_shotCount);
    s.fileDialog(m_labelPath);
    script(s, [&] { QTest::mouseClick(toolButton("saveBtn"), Qt::LeftButton); });
    if (QTest::currentTestFailed())
        return;
    QFile file(m_labelPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_savedBytes = file.readAll();
    QDomDocument document;
    QVERIFY(document.setContent(m_savedBytes));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("Lorvex"));
    // One drawobj is written per element, so a lost or doubled element shows up in the count.
    QCOMPARE(document.elementsByTagName(QStringLiteral("drawobj")).size(), elements().size());
    // The disabled button tells that the label counts as unchanged, so closing it in the next step
    // should raise no question.
    QVERIFY(!toolButton("saveBtn")->isEnabled());
    QVERIFY(g_recentFiles.contains(m_labelPath));
}

void TestDaysWorkXvfb::closeAndOpenRecent()
{
    if (m_labelPath.isEmpty() || !QFile::exists(m_labelPath))
        MISSING("no label was saved");
    const int count = elements().size();
    // The style decides on which side of the tab its button sits, so the right side is tried first
    // and then the left.
    QWidget *header = tabs()->tabBar()->tabButton(tabs()->currentIndex(), QTabBar::RightSide);
    if (!qobject_cast<TabButtonWidget *>(header))
        header = tabs()->tabBar()->tabButton(tabs()->currentIndex(), QTabBar::LeftSide);
    QVERIFY(qobject_cast<TabButtonWidget *>(header));
    auto *close = header->findChild<QToolButton *>(QStringLiteral("closeBtn"));
    QVERIFY(close);
    // A script without steps: any dialog that opens is dismissed and reported, so this also proves
    // that closing a saved label asks nothing.
    Script none(m_shotDir, m_prefix, &m_shotCount);
    script(none, [&] { QTest::mouseClick(close, Qt::LeftButton); });
    settle();
    QCOMPARE(tabs()->count(), 1);

    QAction *recent = nullptr;
    // Matches by the full path kept with the entry, or by the file name in its text.
    for (QAction *entry : m_window->recentFileActions())
        if (entry->data().toString() == m_labelPath || entry->text().contains(QFileInfo(m_labelPath).fileName()))
            recent = entry;
    QVERIFY2(recent, "the saved label is not in Recent Open");
    QVERIFY(fileButton()->recentMenu()->actions().contains(recent));
    choose(fileButton()->leftButton(), recent);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(elements().size(), count);
    // The old pointers became null when the tab was closed, so the elements are collected afresh.
    // A text with neither the date nor the serial source goes in as the plain text.
    m_items.clear();
    for (BaseItem *item : elements()) {
        // The texts are told apart by the sources the panel gave them.
        const int source = item->property("datasource").toInt();
        if (item->itemtype() == BaseItem::Text && source == BaseDatabase::Date)
            m_dateText = item;
        else if (item->itemtype() == BaseItem::Text && source == BaseDatabase::Serial)
            m_serialText = item;
        else if (!m_items.contains(item->itemtype()))
            m_items.insert(item->itemtype(), item);
    }
}

// The print copy's elements of a type: what the print preview shows.
static QList<BaseItem *> printElements(int type)
{
    QList<BaseItem *> found;
    // Without an open print scene the list is empty, so a check made too early fails instead of
    // crashing.
    PaperItem *paper = g_printScene ? g_printScene->paper() : nullptr;
    if (!paper)
        return found;
    for (QGraphicsItem *child : paper->childItems()) {
        auto *item = dynamic_cast<BaseItem *>(child);
        if (item && item->itemtype() == type)
            found << item;
    }
    return found;
}

static QStringList printTexts(int type)
{
    QStringList texts;
    for (BaseItem *item : printElements(type))
        texts << item->property("text").toStringList().join(QString());
    // Sorted because the order of the children is of no interest to the comparisons.
    texts.sort();
    return texts;
}

void TestDaysWorkXvfb::fillPrintDialog(PrintManagement *dialog)
{
    // Called from inside a script step, so the script's own polling rests until this returns.
    const PrintManagement::Form *f = dialog->form();
    // The label printer, chosen from the dialog's list.
    const int queue = f->driverCombox->findText(QLatin1String(kLabelQueue));
    QVERIFY2(queue >= 0, "the label printer is not in the print dialog's list");
    chooseEntry(f->driverCombox, queue);
    if (QTest::currentTestFailed())
        return;
    // The choice has to reach the global printer name, not just the list in the dialog.
    QCOMPARE(g_printerName, QLatin1String(kLabelQueue));
    QVERIFY(f->printToolButton->isEnabled());
    // Twenty labels in two copies make forty, which at two to a row gives the twenty jobs print()
    // expects.
    typeInto(f->printNumberSpinBox, QStringLiteral("20"));
    typeInto(f->copySpinBox, QStringLiteral("2"));
    settle(2);
    QCOMPARE(f->printNumberSpinBox->value(), 20);
    QCOMPARE(f->copySpinBox->value(), 2);

    // The preview steps through the records, and the serial with them.
    QCOMPARE(printTexts(BaseItem::Barcode), QStringList{recordCode(1)});
    QVERIFY(f->nextBtn->isEnabled());
    click(f->nextBtn);
    settle(2);
    QTRY_COMPARE(printTexts(BaseItem::Barcode), QStringList{recordCode(2)});
    QCOMPARE(printTexts(BaseItem::QRCode), QStringList{recordLink(2)});
    // Serial numbers move with the records: record 2 shows SN-0002. The list also holds the name
    // and the date, so it is searched and not compared as a whole.
    QVERIFY2(printTexts(BaseItem::Text).contains(QStringLiteral("SN-0002")),
             qPrintable(printTexts(BaseItem::Text).join(QLatin1Char(' '))));
    const QString path = QDir(m_shotDir).filePath(QStringLiteral("%1-%2-PrintManagement-record2.png")
                                                      .arg(m_prefix)
                                                      .arg(++m_shotCount, 2, 10, QLatin1Char('0')));
    if (dialog->grab().save(path))
        m_shots << path;
    click(f->lastBtn);
    settle(2);
    // The last page equals the number of labels typed above, so it shows record 20 and SN-0020,
    // which is 19 after the first.
    QTRY_COMPARE(printTexts(BaseItem::Barcode), QStringList{recordCode(20)});
    QVERIFY(printTexts(BaseItem::Text).contains(QStringLiteral("SN-0020")));
    QCOMPARE(f->pageLineEdit->text(), QStringLiteral("20"));
    // Brings the preview back to record 1 before the print button is pressed.
    click(f->firstBtn);
    settle(2);
    QTRY_COMPARE(printTexts(BaseItem::Barcode), QStringList{recordCode(1)});
    QVERIFY(printTexts(BaseItem::Text).contains(QStringLiteral("SN-0001")));
}

void TestDaysWorkXvfb::print()
{
    if (!paper())
        MISSING("no label is open");
    if (!m_printServer)
        MISSING("no print server: cupsd, zbarimg or pdftoppm is not installed");
    if (!m_boundInPanel)
        MISSING("the printed codes need the panel binding step");
    // Jobs already at the server are left out of the count. In the Chinese walk these are the ones
    // printed in English.
    const int before = m_printServer->jobDocuments(0, 0).size();
    // The spies have to exist before the print button is pressed, or a quick signal would be
    // missed.
    QSignalSpy printed(PrintRender::instance(), &PrintRender::memoryRecord);
    QSignalSpy failed(PrintRender::instance(), &PrintRender::printFailed);

    bool seen = false;
    Script s(m_shotDir, m_prefix, &m_shotCount);
    s.then([&](QWidget *top) {
        auto *dialog = qobject_cast<PrintManagement *>(top);
        if (!dialog)
            return false;
        seen = true;
        fillPrintDialog(dialog);
        // After a failed check nothing is printed. The dialog is not left alone then, so the
        // script, having no steps left, dismisses it and the click returns.
        if (!QTest::currentTestFailed()) {
            // Has to happen before the click: this was the last step, and the next poll would
            // otherwise reject the dialog in the middle of printing.
            s.leaveAlone(dialog);
            laterClick(dialog->form()->printToolButton);
        }
        return true;
    });
    script(s, [&] { QTest::mouseClick(toolButton("printBtn"), Qt::LeftButton); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(seen);
    // Waits up to a minute for the one report sent after printing, whose first argument is the
    // number of labels.
    QTRY_COMPARE_WITH_TIMEOUT(printed.size(), 1, 60000);
    QCOMPARE(failed.size(), 0);
    // The labels that went out, copies not counted.
    m_printedLabels = printed.first().first().toInt();
    QCOMPARE(m_printedLabels, 20);

    // Forty labels two to a row: twenty jobs, the two copies of record n side
    // by side in job n, every code reading back as its record's value. Each
    // label is read alone: zbarimg reports a bar code once per scan line even
    // when two labels beside each other carry the same one.
    const QStringList documents = m_printServer->jobDocuments(before + 20, 60000);
    QCOMPARE(documents.size() - before, 20);
    QList<QPair<QImage, QImage>> serials;
    for (int n = 1; n <= 20; ++n) {
        // The index skips the earlier jobs: with 20 of them, record 1 is document 20. The pages
        // are rasterised at 203 dpi, the resolution the bar code's width was chosen for.
        const QList<QImage> pages = rasterisePdf(documents.at(before + n - 1), 203);
        QCOMPARE(pages.size(), 1);
        const QImage &page = pages.first();
        page.save(QDir(m_shotDir).filePath(QStringLiteral("%1-print-job%2.png").arg(m_prefix).arg(n, 2, 10, QLatin1Char('0'))));
        // Here each text carries the name of its code type in front, so a right text in the wrong
        // kind of code fails too.
        QStringList expected{QStringLiteral("CODE-128:") + recordCode(n), QStringLiteral("QR-Code:") + recordLink(n)};
        expected.sort();
        // Cuts the row down the middle, in the gap between its two labels.
        const int half = page.width() / 2;
        const QImage left = page.copy(0, 0, half, page.height());
        const QImage right = page.copy(half, 0, half, page.height());
        QCOMPARE(zbarScan(left), expected);
        QCOMPARE(zbarScan(right), expected);
        // The serial sits alone in the label's bottom right quarter.
        const QRect corner(int(half * 0.55), int(page.height() * 0.75), int(half * 0.45), page.height() / 4);
        // A half of 400 x 240 dots gives a corner at (220, 180) of 180 x 60 dots. One grey byte
        // per pixel is needed, because the comparison below indexes the scan lines by x.
        serials << qMakePair(left.copy(corner).convertToFormat(QImage::Format_Grayscale8),
                             right.copy(corner).convertToFormat(QImage::Format_Grayscale8));
    }
    // No text can be read back from the raster, but the copies of a record
    // carry one serial and every record another: each label's serial looks
    // more like its copy's than like any other record's.
    // Two labels of a row may lie a dot apart after rasterising: the best of
    // the small shifts counts, and only dots that turned from black to white
    // or back: the grey of a glyph's edge differs between any two.
    const auto unlike = [](const QImage &a, const QImage &b) {
        const int margin = 2;
        int best = std::numeric_limits<int>::max();
        // Tries 5 x 5 shifts of up to two dots each way and keeps the smallest difference.
        for (int dy = -margin; dy <= margin; ++dy)
            for (int dx = -margin; dx <= margin; ++dx) {
                int count = 0;
                // The border of two dots left out on each side keeps the shifted positions in b
                // inside the image.
                for (int y = margin; y < qMin(a.height(), b.height()) - margin; ++y)
                    for (int x = margin; x < qMin(a.width(), b.width()) - margin; ++x)
                        count += qAbs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y + dy)[x + dx])) > 160;
                best = qMin(best, count);
            }
        return best;
    };
    // Compares a label with its own copy and with the left label of each other record. The own
    // copy must be strictly nearer, so twenty equal serials would fail.
    for (int n = 0; n < serials.size(); ++n) {
        const int own = unlike(serials.at(n).first, serials.at(n).second);
        int nearest = std::numeric_limits<int>::max();
        for (int m = 0; m < serials.size(); ++m)
            if (m != n)
                nearest = qMin(nearest, unlike(serials.at(n).first, serials.at(m).first));
        if (qEnvironmentVariableIsSet("DAYSWORK_TRACE"))
            qInfo("job %d: copies %d, nearest other %d", n + 1, own, nearest);
        QVERIFY2(own < nearest, qPrintable(QStringLiteral("job %1: copies differ in %2 pixels, another record's serial in %3")
                                               .arg(n + 1).arg(own).arg(nearest)));
    }
}

void TestDaysWorkXvfb::exportPdfAndPng()
{
    if (!paper())
        MISSING("no label is open");
    const QString pdf = QDir(m_shotDir).filePath(QStringLiteral("%1-export.pdf").arg(m_prefix));
    const QString png = QDir(m_shotDir).filePath(QStringLiteral("%1-export.png").arg(m_prefix));
    // Removed so that no question about overwriting comes up, and so that finding the files later
    // proves that this run wrote them.
    QFile::remove(pdf);
    QFile::remove(png);
    const struct {
        const char *entry;
        QString path;
    } targets[] = {{"savepdf", pdf}, {"savepng", png}};
    for (const auto &target : targets) {
        // Each export gets its own script, so the count of file dialogs below belongs to one
        // export.
        Script s(m_shotDir, m_prefix, &m_shotCount);
        s.menuEntry(fileEntry(target.entry), fileButton()->findChildren<QMenu *>(), fileButton()->fileMenu());
        s.fileDialog(target.path);
        script(s, [&] { QTest::mouseClick(fileButton()->leftButton(), Qt::LeftButton); });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s.fileDialogs.size(), 1);
    }
    QVERIFY(QFile::exists(pdf));
    QVERIFY(QFile::exists(png));

    // The PDF page is the label's size: 50 x 30 mm.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    QVERIFY2(size.hasMatch(), qPrintable(text));
    // A point is 1/72 inch, so 50 mm should be reported as about 141.7 points.
    const double mmPerPt = 25.4 / 72.0;
    // Compared with the size of one label, not with the row of two, and half a millimetre of
    // rounding is allowed.
    QVERIFY2(qAbs(size.captured(1).toDouble() * mmPerPt - paper()->w()) < 0.5, qPrintable(size.captured(0)));
    QVERIFY2(qAbs(size.captured(2).toDouble() * mmPerPt - paper()->h()) < 0.5, qPrintable(size.captured(0)));

    QProcess raster;
    const QString base = QDir(m_shotDir).filePath(QStringLiteral("%1-export-pdf").arg(m_prefix));
    // With -singlefile the picture is named after the base with .png added and no page number,
    // which is the name decoded below.
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, base});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);

    // The codes hold the workbook's values only once the panel has bound them;
    // until the walk drives that step there is nothing to compare them with.
    if (!m_boundInPanel)
        MISSING("the decoded codes of the exports need the panel binding step, which is not walked yet");
    // The window shows the first record, so the exports hold its codes.
    const QStringList expected = recordCodes(1);
    // The same two texts are asked of the elements on screen, of the rasterised PDF and of the
    // PNG, so a failure tells which of them went wrong.
    QCOMPARE(shownCodes(), expected);
    QCOMPARE(decode(base + QStringLiteral(".png")), expected);
    QCOMPARE(decode(png), expected);
    const QImage picture(png);
    QVERIFY(!picture.isNull());
    // The size of the picture in pixels is left open; only its proportions must match the label,
    // 50 / 30 or about 1.67.
    QVERIFY2(qAbs(double(picture.width()) / picture.height() - paper()->w() / paper()->h()) < 0.05,
             qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
}

void TestDaysWorkXvfb::serialAdvanced()
{
    if (!paper() || !m_serialText || m_printedLabels <= 0)
        MISSING("needs the print step: the remembered serial advances by the labels printed");
    // Twenty labels went out from SN-0001: the next label starts at SN-0021.
    const QString next = QStringLiteral("SN-%1").arg(1 + m_printedLabels, 4, 10, QLatin1Char('0'));
    // Selecting the element makes the panel show its stored number, which is what is compared.
    select(m_serialText);
    if (QTest::currentTestFailed())
        return;
    ContentWidget *content = nullptr;
    QTRY_VERIFY((content = contentRow()));
    auto *edit = content->findChild<QTextEdit *>();
    QVERIFY(edit);
    QTRY_COMPARE(edit->toPlainText(), next);
    pictureWindow(QStringLiteral("serial-after-print"));

    // The advanced number is the document's change, kept by saving it.
    QVERIFY(toolButton("saveBtn")->isEnabled());
    // The label already has a path, so saving must open no dialog; one that did open would be
    // reported as unexpected.
    Script none(m_shotDir, m_prefix, &m_shotCount);
    script(none, [&] { QTest::mouseClick(toolButton("saveBtn"), Qt::LeftButton); });
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!toolButton("saveBtn")->isEnabled());
    QFile file(m_labelPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Renewed because the file has changed since the save step, and closeAnsweringNo() compares
    // against these bytes.
    m_savedBytes = file.readAll();
    QVERIFY2(m_savedBytes.contains(next.toUtf8()), "the saved label does not hold the advanced serial");
    // The old start number must be replaced in the file, not kept beside the new one.
    QVERIFY(!m_savedBytes.contains("SN-0001"));
}

void TestDaysWorkXvfb::closeAnsweringNo()
{
    if (!paper() || m_savedBytes.isEmpty())
        MISSING("no saved label is open");
    BaseItem *rect = m_items.value(BaseItem::Rectangle);
    QVERIFY(rect);
    click(view()->viewport(), onItem(rect));
    // A small unsaved change, so that closing the window has something to ask about.
    QTest::keyClick(view()->viewport(), Qt::Key_Left);
    settle(2);
    QVERIFY(toolButton("saveBtn")->isEnabled());

    auto *closeButton = m_window->form->mainTitleWidget->findChild<QAbstractButton *>(QStringLiteral("titleCloseBtn"));
    QVERIFY(closeButton);
    Script s(m_shotDir, m_prefix, &m_shotCount);
    // Button 2 is the one that answers No. Any further question would find no step and fail the
    // script.
    s.message(2);
    script(s, [&] { QTest::mouseClick(closeButton, Qt::LeftButton); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(s.messages.size(), 1);
    settle();
    QVERIFY(!m_window->isVisible());
    QFile file(m_labelPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the bytes, so even a rewrite with other contents would be noticed.
    QVERIFY2(file.readAll() == m_savedBytes, "the file on disk changed after No");
}

void TestDaysWorkXvfb::chineseWalk()
{
    delete m_window;
    m_window = nullptr;
    g_mainWidget = nullptr;
    QFile option(m_programDir.filePath(QStringLiteral("option.ini")));
    // Replaces the English option file. It is closed before prepareApplication() runs again, and
    // the new window is made only after that.
    QVERIFY(option.open(QIODevice::WriteOnly | QIODevice::Truncate));
    option.write("[LANGUAGE]\nlanguage=0\n");
    option.close();
    prepareApplication();
    // The prefix goes into the names of pictures, exports and the saved label, so the English
    // results are not overwritten.
    m_prefix = QStringLiteral("zh");
    // Cleared so that steps which need a saved label or the bindings report them missing, instead
    // of going on with what the English walk left.
    m_labelPath.clear();
    m_savedBytes.clear();
    m_boundInPanel = false;

    QStringList missing;
    // Calls the steps directly and not through WALK, which would skip the rest at the first
    // missing feature. Here the notes are gathered and the walk goes on.
    const QList<QPair<const char *, void (TestDaysWorkXvfb::*)()>> steps{
        {"startWindow", &TestDaysWorkXvfb::startWindow},
        {"newLabel", &TestDaysWorkXvfb::newLabel},
        {"insertElements", &TestDaysWorkXvfb::insertElements},
        {"chooseDatabase", &TestDaysWorkXvfb::chooseDatabase},
        {"bindInPanel", &TestDaysWorkXvfb::bindInPanel},
        {"editWithMouseAndKeys", &TestDaysWorkXvfb::editWithMouseAndKeys},
        {"save", &TestDaysWorkXvfb::save},
        {"closeAndOpenRecent", &TestDaysWorkXvfb::closeAndOpenRecent},
        {"print", &TestDaysWorkXvfb::print},
        {"exportPdfAndPng", &TestDaysWorkXvfb::exportPdfAndPng},
        {"serialAdvanced", &TestDaysWorkXvfb::serialAdvanced},
        {"closeAnsweringNo", &TestDaysWorkXvfb::closeAnsweringNo},
    };
    for (const auto &step : steps) {
        m_missing.clear();
        (this->*step.second)();
        // A failure ends the walk, because the steps after it build on this one's results.
        if (QTest::currentTestFailed()) {
            qWarning("Chinese walk failed in %s", step.first);
            return;
        }
        if (!m_missing.isEmpty())
            missing << QStringLiteral("%1: %2").arg(QLatin1String(step.first), m_missing);
        if (qstrcmp(step.first, "startWindow") == 0) {
            // The window speaks Chinese: the File button's text is translated.
            QVERIFY(fileButton()->leftButton()->text() != QLatin1String("File"));
        }
    }
    for (const QString &line : qAsConst(missing))
        qInfo("not walked in Chinese: %s", qPrintable(line));
    // With the tools to print there, every step walks in Chinese as in English.
    if (m_printServer)
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestDaysWorkXvfb::everyTextTranslated()
{
    // With a folder given, findExecutable() searches that folder alone and not the PATH.
    const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"), {QStringLiteral("/usr/lib/qt5/bin")});
    if (lupdate.isEmpty())
        QSKIP("lupdate is not installed");
    const QString root = QStringLiteral(TESTS_SOURCE_DIR "/..");
    QStringList folders;
    for (const char *folder : {"items", "document", "canvas", "properties", "printing", "shell", "web", "platform", "reporter"})
        if (QDir(QDir(root).filePath(QLatin1String(folder))).exists())
            folders << QDir(root).filePath(QLatin1String(folder));
    // The texts are extracted into a new file in the temporary folder, so the program's own
    // catalogue is only read.
    const QString fresh = m_work.filePath(QStringLiteral("fresh.ts"));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                   QStringLiteral("-locations"), QStringLiteral("none")}
                           << folders << QStringList{QStringLiteral("-ts"), fresh});
    QVERIFY(run.waitForFinished(120000));
    QVERIFY2(run.exitCode() == 0, run.readAll().constData());

    // Every (context, source) pair of the sources has a finished translation.
    auto read = [](const QString &path, bool translatedOnly) {
        QSet<QString> keys;
        QFile file(path);
        // An unreadable file gives an empty set. For the fresh file the check below catches that;
        // for the catalogue it makes all texts count as untranslated.
        if (!file.open(QIODevice::ReadOnly))
            return keys;
        QDomDocument document;
        document.setContent(&file);
        const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
        for (int c = 0; c < contexts.size(); ++c) {
            const QDomElement context = contexts.at(c).toElement();
            const QString name = context.firstChildElement(QStringLiteral("name")).text();
            for (QDomElement m = context.firstChildElement(QStringLiteral("message")); !m.isNull();
                 m = m.nextSiblingElement(QStringLiteral("message"))) {
                const QDomElement t = m.firstChildElement(QStringLiteral("translation"));
                // A translation marked unfinished counts as missing even when it has a text.
                if (translatedOnly && (t.text().isEmpty() || t.attribute(QStringLiteral("type")) == QLatin1String("unfinished")))
                    continue;
                // The context is part of the key, since the same text may be translated in one
                // context and missing in another. The control character joins the two without
                // being mistaken for a part of them, and is replaced by a colon for the message.
                keys << name + QLatin1String("\x1f") + m.firstChildElement(QStringLiteral("source")).text();
            }
        }
        return keys;
    };
    const QSet<QString> needed = read(fresh, false);
    QVERIFY(!needed.isEmpty());
    const QSet<QString> have = read(QStringLiteral(TESTS_SOURCE_DIR "/../resources/translations/zh_cn.ts"), true);
    // What the sources need minus what the catalogue has. Translations no longer used in the
    // sources do not matter here.
    QStringList untranslated = (needed - have).values();
    untranslated.sort();
    for (QString &line : untranslated)
        line.replace(QLatin1String("\x1f"), QLatin1String(": "));
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts without translation:\n").arg(untranslated.size())
                                                + untranslated.join(QLatin1Char('\n'))));
}

void TestDaysWorkXvfb::everyPictureExists()
{
    // Every resource picture the code names by a literal path.
    const QRegularExpression literal(QStringLiteral("\"(:/[^\"%]+\\.(?:png|jpg|jpeg|gif|svg|ico|bmp|cur))\""),
                                     QRegularExpression::CaseInsensitiveOption);
    const QString root = QStringLiteral(TESTS_SOURCE_DIR "/..");
    QStringList missing;
    // Counts the paths found, so that a pattern or folder list matching nothing fails below
    // instead of passing with an empty result.
    int named = 0;
    for (const char *folder : {"items", "document", "canvas", "properties", "printing", "shell", "web", "platform"}) {
        QDirIterator it(QDir(root).filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            // Takes the path without its quotes. Paths containing a percent sign do not match the
            // pattern, so names put together with placeholders are not checked.
            for (auto m = literal.globalMatch(source); m.hasNext();) {
                const QString path = m.next().captured(1);
                ++named;
                // A path beginning with a colon is looked up among the resources built into this
                // test program.
                if (!QFile::exists(path))
                    missing << QStringLiteral("%1: %2").arg(QFileInfo(file.fileName()).fileName(), path);
            }
        }
    }
    QVERIFY(named > 0);
    // A picture named several times in files of the same name is reported once.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Makes a QApplication, which the widgets need, so the test has to run where a display is
// available.
QTEST_MAIN(TestDaysWorkXvfb)
#include "tst_dayswork_xvfb.moc"
