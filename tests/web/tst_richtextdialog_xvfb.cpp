// The rich-text dialog with the real editor page on a real X server: what the
// page hands back for what it was given, the zoom it is told, typing into it,
// Confirm, the close question and the shared view. With
// DESIGNER_TEST_SCREENSHOT_DIR set the dialog's pictures are kept there.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "shell/messagewidget.h"
#include "web/loadrichtextjs.h"
#include "web/richtextdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <functional>

namespace {

LoadRichTextJS *bridge()
{
    return LoadRichTextJS::instance();
}

// A script error gives an invalid variant, which reads as empty text, so a broken script fails the
// caller's comparison.
QVariant pageEval(const QString &script)
{
    return bridge()->webView->page()->mainFrame()->evaluateJavaScript(script);
}

// Events are handled during the wait, so the page can load. On a timeout only this helper returns.
void waitForEditor()
{
    QTRY_VERIFY_WITH_TIMEOUT(bridge()->isPageLoaded(), 15000);
}

// What the page gives back for this HTML, as the label lays it out.
QString roundTrip(const QString &html)
{
    bridge()->writeEditorHtml(html);
    return bridge()->readEditorHtml().toString();
}

// The character format the label's layout gives the first character of probe.
QTextCharFormat formatOf(const QString &html, const QString &probe)
{
    QTextDocument document;
    document.setHtml(html);
    const QTextCursor found = document.find(probe);
    // A default format is not valid, which lets the caller tell a probe that was not found from
    // one that has no formatting.
    if (found.isNull())
        return QTextCharFormat();
    QTextCursor cursor(&document);
    // charFormat() describes the character before the cursor, hence the step past the first one.
    // In "Heavy light" the probe "light" starts at 6: at 7 the cursor describes the "l", at 6 it
    // would describe the space.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

// Both a new paragraph and a <br> come out as one newline here, so the expected texts do not tell
// them apart.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// A document scene at the given zoom, current while it lives.
class Document
{
public:
    // A dialog built while this object lives takes its zoom from g_currentScene, so the Document
    // has to be made first.
    explicit Document(double zoom)
    {
        g_currentScene = &m_scene;
        PaperParams params;
        params.zoomfactor = zoom;
        m_scene.setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
        m_scene.createPaper(params);
    }
    // The body runs before m_scene is destroyed, so the global never points to a dead scene. It is
    // set to null and not to an earlier scene, so two Documents must not overlap.
    ~Document() { g_currentScene = nullptr; }

private:
    GraphicsScene m_scene;
};

// Runs step on the dialog once it is shown modally.
void whenShown(const std::function<void(RichTextDialog *)> &step)
{
    // Call this before exec(): the timer fires inside the dialog's modal loop. It has no parent
    // and frees itself once the step has started. If no such dialog shows, it goes on polling and
    // the step does not run.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto *dialog = qobject_cast<RichTextDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the step runs, because the step may handle events itself, in settle() or
        // in a message box, and another tick would then run it a second time.
        timer->stop();
        // The running lambda belongs to the timer's connection, so deleting the timer directly
        // would destroy the lambda while it executes.
        timer->deleteLater();
        step(dialog);
    });
    timer->start();
}

// Answers the message box, once it shows, with the button of this text, and
// keeps the question it asked.
void answerBox(const QString &button, QString *question)
{
    // Works like whenShown(), but must be armed before the call that opens the box, as that call
    // does not return until the box is answered.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, button, question] {
        auto *box = qobject_cast<MessageWidget *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // Only the label with the word "modified" is kept, so other labels in the box do not
        // matter. If none has it, *question is left as it was.
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().contains(QLatin1String("modified")))
                *question = label->text();
        }
        for (QPushButton *push : box->findChildren<QPushButton *>()) {
            // The box may hold buttons it does not use for this question, so hidden ones are
            // skipped.
            if (push->isVisible() && push->text() == button) {
                push->click();
                // The click ends the box, so the loop over its buttons must not go on.
                return;
            }
        }
        // Reached when no visible button has the wanted text; the box then goes away without an
        // answer.
        box->close();
    });
    timer->start();
}

// Gives the page at least 10 × 30 = 300 ms of event handling, for effects such as key input or a
// failed image load that have no signal to wait for here.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

} // namespace

// One page and one view serve all tests, in the order declared. A test that changes the zoom or
// reloads the page therefore brings it back to ratio 1 or to the loaded state, and pictures() runs
// last because its translator stays installed.
class TestRichTextDialogXvfb : public QObject
{
    Q_OBJECT

private:
    // Paths of the pictures written so far, listed at the end of the run.
    QStringList m_kept;
    void keep(const QImage &picture, const QString &name);
    void picture(const QString &suffix);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrips_data();
    void roundTrips();
    void scriptArgumentsKeepTheirText();
    void ratioText_data();
    void ratioText();
    void ratioScalesSizes();
    void dialogSendsZoomBeforeHtml();
    void typingAndConfirm();
    void closeQuestion_data();
    void closeQuestion();
    void unchangedCloseAsksNothing();
    void sharedViewSurvivesDialogs();
    void confirmBeforeLoadChangesNothing();
    void pictures();
};

void TestRichTextDialogXvfb::keep(const QImage &picture, const QString &name)
{
    // Without the variable nothing is written, so an ordinary run leaves no files behind.
    const QString dir = qEnvironmentVariable("DESIGNER_TEST_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QVERIFY(picture.save(path));
    m_kept << path;
}

void TestRichTextDialogXvfb::initTestCase()
{
    // The view exists, without parent, before any dialog, and its page loads
    // by itself.
    QVERIFY(bridge()->webView);
    // This and the next check need the page still loading: a read then answers with an invalid
    // variant. Once the event loop has run, that state is gone.
    QVERIFY(!bridge()->webView->parent());
    QVERIFY(!bridge()->readEditorHtml().isValid());
    waitForEditor();
    QCOMPARE(bridge()->webView->url(), QUrl(QStringLiteral("qrc:/xeditor/index.html")));
    // The bridge object must be there as soon as the page counts as loaded.
    QCOMPARE(pageEval(QStringLiteral("typeof JsIntrS")).toString(), QStringLiteral("object"));
    // Safari 10's engine runs the editor library.
    QCOMPARE(pageEval(QStringLiteral("typeof quill.getContents")).toString(), QStringLiteral("function"));
}

void TestRichTextDialogXvfb::cleanupTestCase()
{
    if (!m_kept.isEmpty())
        qInfo("pictures: %s", qPrintable(m_kept.join(QLatin1Char(' '))));
}

void TestRichTextDialogXvfb::roundTrips_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("value");
    // Marks the rows that compare only the text; real property numbers are not negative.
    const int none = -1;
    QTest::newRow("bold") << "<p><strong>Heavy</strong> light</p>" << "Heavy light" << "Heavy"
                          << int(QTextFormat::FontWeight) << QVariant(int(QFont::Bold));
    // The same HTML as above with the other word probed, so bold that spreads past its end is
    // caught.
    QTest::newRow("not bold") << "<p><strong>Heavy</strong> light</p>" << "Heavy light" << "light"
                              << int(QTextFormat::FontWeight) << QVariant(int(QFont::Normal));
    QTest::newRow("colour") << "<p>a <span style=\"color: rgb(230, 0, 0);\">red</span> word</p>"
                            << "a red word" << "red" << int(QTextFormat::ForegroundBrush)
                            << QVariant(QColor(230, 0, 0));
    QTest::newRow("size") << "<p><span style=\"font-size: 24px;\">large</span></p>" << "large"
                          << "large" << int(QTextFormat::FontPixelSize) << QVariant(24);
    // The HTML names no size, yet the result must carry 12 pixels: the page writes its default
    // out, so the label does not fall back on a font size of its own.
    QTest::newRow("default size") << "<p>usual</p>" << "usual" << "usual"
                                  << int(QTextFormat::FontPixelSize) << QVariant(12);
    QTest::newRow("italic") << "<p><em>slanted</em></p>" << "slanted" << "slanted"
                            << int(QTextFormat::FontItalic) << QVariant(true);
    QTest::newRow("Chinese") << "<p>标签打印 中文</p>" << "标签打印 中文" << "" << none << QVariant();
    QTest::newRow("quotes") << "<p>it's \"quoted\" 'twice'</p>" << "it's \"quoted\" 'twice'" << ""
                            << none << QVariant();
    QTest::newRow("backslashes") << "<p>C:\\labels\\ \\\\ end\\</p>" << "C:\\labels\\ \\\\ end\\" << ""
                                 << none << QVariant();
    // The paragraph that holds only a <br> is an empty line, which accounts for the two newlines
    // in a row.
    QTest::newRow("line breaks") << "<p>one</p><p>two</p><p><br></p><p>four</p>" << "one\ntwo\n\nfour"
                                 << "" << none << QVariant();
    QTest::newRow("break in a line") << "<p>first<br>second</p>" << "first\nsecond" << "" << none
                                     << QVariant();
    // The entities must stay text: the page must neither drop the angle brackets nor turn them
    // into real bold, which is why the weight is probed as well.
    QTest::newRow("markup as text") << "<p>&lt;b&gt;not bold&lt;/b&gt; &amp; more</p>"
                                    << "<b>not bold</b> & more" << "not" << int(QTextFormat::FontWeight)
                                    << QVariant(int(QFont::Normal));
    QTest::newRow("centred") << "<p style=\"text-align: center;\">middle</p>" << "middle" << "" << none
                             << QVariant();
}

void TestRichTextDialogXvfb::roundTrips()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QFETCH(QString, probe);
    QFETCH(int, property);
    QFETCH(QVariant, value);
    // Sizes are scaled by the ratio, so the expected 24 and 12 pixels hold only at 1.
    bridge()->setEditorRatio(1);
    const QString back = roundTrip(html);
    QVERIFY2(!back.isEmpty(), qPrintable(html));
    // The text is compared after QTextDocument has parsed the HTML, since the page may choose
    // other tags for the same content.
    QCOMPARE(plainText(back), plain);
    // The page's own form comes back unchanged.
    QCOMPARE(roundTrip(back), back);
    if (property >= 0) {
        const QTextCharFormat format = formatOf(back, probe);
        QVERIFY2(format.isValid(), qPrintable(back));
        // The foreground is stored as a brush, so its colour is compared; the other properties are
        // plain numbers or flags.
        if (property == QTextFormat::ForegroundBrush)
            QCOMPARE(format.foreground().color(), value.value<QColor>());
        else if (property == QTextFormat::FontItalic)
            QCOMPARE(format.fontItalic(), value.toBool());
        else if (property == QTextFormat::FontWeight)
            QCOMPARE(format.fontWeight(), value.toInt());
        else
            QCOMPARE(format.property(property).toInt(), value.toInt());
    }
    // Alignment belongs to the paragraph, not to its characters, so formatOf() cannot show it.
    if (QByteArray(QTest::currentDataTag()) == "centred") {
        QTextDocument document;
        document.setHtml(back);
        // The mask drops any vertical flags, which would otherwise spoil the comparison.
        QCOMPARE(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }
}

void TestRichTextDialogXvfb::scriptArgumentsKeepTheirText()
{
    // Text that would end a literal or start a new statement arrives as text.
    bridge()->setEditorRatio(1);
    // The text combines a closing quote and bracket, a backslash, both kinds of quotes, line
    // terminators and %1. The last would be swallowed if the script were put together by a later
    // QString::arg() pass over the text.
    const QString hostile = QStringLiteral("<p>');window.injected=1;//\\' \" \r\n%1 ") + QChar(0x2028)
        + QStringLiteral("x</p>");
    const QString back = roundTrip(hostile);
    QVERIFY(back.contains(QLatin1String("');window.injected=1;//\\'")));
    QVERIFY(back.contains(QLatin1String("%1")));
    QCOMPARE(pageEval(QStringLiteral("typeof window.injected")).toString(), QStringLiteral("undefined"));

    // Handlers in the given HTML never run.
    roundTrip(QStringLiteral("<p>x<img src=\"nothing\" onerror=\"window.injected=2\">"
                             "<span onmouseover=\"window.injected=3\">y</span></p>"));
    // An onerror handler would run only after the image load has failed, so checking at once would
    // prove nothing.
    settle();
    QCOMPARE(pageEval(QStringLiteral("typeof window.injected")).toString(), QStringLiteral("undefined"));
    const QString cleaned = bridge()->readEditorHtml().toString();
    // Besides not running, the handlers and the image must be gone from the HTML that is stored in
    // the label.
    QVERIFY(!cleaned.contains(QLatin1String("onerror")));
    QVERIFY(!cleaned.contains(QLatin1String("onmouseover")));
    QVERIFY(!cleaned.contains(QLatin1String("<img")));

    // Nothing but a closing line break is no content: the element shows its
    // placeholder again.
    QCOMPARE(roundTrip(QString()), QString());
}

void TestRichTextDialogXvfb::ratioText_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("one and a half") << 1.5 << "1.5";
    // Six significant digits, not six decimals: 2.3456789 is rounded to 2.34568.
    QTest::newRow("six digits") << 2.3456789 << "2.34568";
    QTest::newRow("small") << 0.25 << "0.25";
}

void TestRichTextDialogXvfb::ratioText()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QCOMPARE(LoadRichTextJS::ratioText(ratio), text);
    bridge()->setEditorRatio(ratio);
    // The page's own variable is read back as text, so this shows the number the script really
    // received.
    QCOMPARE(pageEval(QStringLiteral("String(ratio)")).toString(), text);
}

void TestRichTextDialogXvfb::ratioScalesSizes()
{
    // At zoom 1.5 the canvas draws 18 pixels for the 12 the user picked; the
    // editor shows and names the 12.
    bridge()->setEditorRatio(1.5);
    // The stored size is the zoomed one. On the way in the page divides by the ratio, 18 / 1.5 =
    // 12, and on the way out it multiplies again.
    bridge()->writeEditorHtml(QStringLiteral("<p><span style=\"font-size: 18px;\">zoomed</span> plain</p>"));
    QCOMPARE(pageEval(QStringLiteral("document.querySelector('.ql-editor span').style.fontSize")).toString(),
             QStringLiteral("12px"));
    const QString back = bridge()->readEditorHtml().toString();
    QCOMPARE(formatOf(back, QStringLiteral("zoomed")).property(QTextFormat::FontPixelSize).toInt(), 18);
    // Unsized text has the default of 12, so at this ratio it is written out as 12 × 1.5 = 18.
    QCOMPARE(formatOf(back, QStringLiteral("plain")).property(QTextFormat::FontPixelSize).toInt(), 18);

    // A size the user picks now is zoomed the same way.
    pageEval(QStringLiteral("quill.setSelection(0, 6); quill.format('size', '24px', 'user');"));
    QCOMPARE(formatOf(bridge()->readEditorHtml().toString(), QStringLiteral("zoomed"))
                 .property(QTextFormat::FontPixelSize)
                 .toInt(),
             36);
    // The ratio stays in the shared page, so it is put back for tests that do not set it
    // themselves.
    bridge()->setEditorRatio(1);
}

void TestRichTextDialogXvfb::dialogSendsZoomBeforeHtml()
{
    // Must exist before the dialog, whose constructor sends the scene's zoom and then the HTML. In
    // the other order the size would be divided by the ratio left from before, and 30px would stay
    // as it is at ratio 1.
    Document document(1.5);
    RichTextDialog dialog(QStringLiteral("<p><span style=\"font-size: 30px;\">big</span></p>"));
    QCOMPARE(pageEval(QStringLiteral("String(ratio)")).toString(), QStringLiteral("1.5"));
    // Read with the zoom it was written at: 30 / 1.5.
    QCOMPARE(pageEval(QStringLiteral("document.querySelector('.ql-editor span').style.fontSize")).toString(),
             QStringLiteral("20px"));
    QCOMPARE(dialog.size(), QSize(1140, 634));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rich Text Editor"));
}

void TestRichTextDialogXvfb::typingAndConfirm()
{
    // There is no Document here, so the dialog also has to work without a current scene.
    RichTextDialog dialog(QStringLiteral("<p>Label</p>"));
    QSignalSpy changed(&dialog, &RichTextDialog::richTextChanged);
    bool accepted = false;
    whenShown([&](RichTextDialog *shown) {
        QWebView *view = bridge()->webView;
        // The shared view is made a child of the dialog while that is open.
        QCOMPARE(view->parentWidget(), static_cast<QWidget *>(shown));
        QVERIFY(view->isVisible());
        // The view sits above the buttons.
        auto *buttons = shown->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(view->geometry().bottom() < buttons->geometry().top());
        // Key events are sent to the view, and the editor inside the page needs the focus too; the
        // next line sees to that.
        view->setFocus();
        // Quill counts the closing newline in its length, so for "Label" it is 6 and the cursor
        // goes to 5, right behind the last letter.
        pageEval(QStringLiteral("quill.focus(); quill.setSelection(quill.getLength() - 1, 0);"));
        QTest::keyClicks(view, QStringLiteral(" 42"));
        QTest::keyClick(view, Qt::Key_Return);
        // With nothing selected, Ctrl+B switches bold on for the text typed next, so "Label 42"
        // stays normal.
        QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(view, QStringLiteral("bold"));
        // The page needs time to take in the keys before Confirm reads its HTML.
        settle();
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Confirm"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    // Runs the step above from inside its own event loop and returns after the click on Confirm.
    accepted = dialog.exec() == QDialog::Accepted;
    QVERIFY(accepted);
    QCOMPARE(changed.size(), 1);
    const QString html = changed.at(0).at(0).toString();
    QCOMPARE(plainText(html), QStringLiteral("Label 42\nbold"));
    QCOMPARE(formatOf(html, QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(html, QStringLiteral("Label")).fontWeight(), int(QFont::Normal));
    // The text kept by the dialog and the text it reports must be the same.
    QCOMPARE(dialog.savedHtml(), html);

    // Confirm without an edit still reports the page's HTML.
    RichTextDialog again(html);
    QSignalSpy reported(&again, &RichTextDialog::richTextChanged);
    whenShown([](RichTextDialog *shown) {
        shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(again.exec(), int(QDialog::Accepted));
    QCOMPARE(reported.size(), 1);
    // The HTML is already in the page's own form, so it must come back exactly, not just as equal
    // text.
    QCOMPARE(reported.at(0).at(0).toString(), html);
}

void TestRichTextDialogXvfb::closeQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("yes") << "Yes(Y)" << true << false;
    QTest::newRow("no") << "No(N)" << false << false;
    QTest::newRow("cancel") << "Cancel(C)" << false << true;
    // Closing the box without an answer counts as No: the dialog closes and the edits are dropped.
    QTest::newRow("box closed") << "" << false << false;
}

void TestRichTextDialogXvfb::closeQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, reported);
    QFETCH(bool, staysOpen);
    RichTextDialog dialog(QStringLiteral("<p>before</p>"));
    QSignalSpy changed(&dialog, &RichTextDialog::richTextChanged);
    QString question;
    bool openAfterClose = false;
    QString kept;
    whenShown([&](RichTextDialog *shown) {
        // The source 'user' makes Quill treat the change as an edit made by hand.
        pageEval(QStringLiteral("quill.setText('after\\n', 'user');"));
        // Armed before close(), which does not return until the question has been answered.
        answerBox(button, &question);
        shown->close();
        // Still visible after the answer means that the close was called off.
        openAfterClose = shown->isVisible();
        if (openAfterClose) {
            // The edits are still there; Cancel leaves without a question.
            kept = bridge()->readEditorHtml().toString();
            // Without this exec() would not return in the Cancel row.
            shown->reject();
        }
    });
    const int result = dialog.exec();
    // The result is Rejected even after Yes: that answer shows only in the signal and in
    // savedHtml(), so callers must not judge by the result alone.
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(question, QStringLiteral("The document has been modified. Do you want to save the changes?"));
    QCOMPARE(openAfterClose, staysOpen);
    if (staysOpen)
        QCOMPARE(plainText(kept), QStringLiteral("after"));
    QCOMPARE(changed.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(plainText(changed.at(0).at(0).toString()), QStringLiteral("after"));
        QCOMPARE(dialog.savedHtml(), changed.at(0).at(0).toString());
    } else {
        // Edits that were not saved must not leak into the dialog's text.
        QCOMPARE(dialog.savedHtml(), QStringLiteral("<p>before</p>"));
    }
}

void TestRichTextDialogXvfb::unchangedCloseAsksNothing()
{
    // Given in the page's own form, an untouched text closes without a question.
    const QString html = roundTrip(QStringLiteral("<p>same</p>"));
    RichTextDialog dialog(html);
    QSignalSpy changed(&dialog, &RichTextDialog::richTextChanged);
    bool closed = false;
    // No answerBox() is armed, so a question would show up as a dialog that stays open until
    // someone answers it.
    whenShown([&](RichTextDialog *shown) {
        shown->close();
        closed = !shown->isVisible();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(closed);
    QCOMPARE(changed.size(), 0);
}

void TestRichTextDialogXvfb::sharedViewSurvivesDialogs()
{
    // The QPointer turns null if a dialog takes the view down with it.
    QPointer<QWebView> view = bridge()->webView;
    {
        RichTextDialog first(QStringLiteral("<p>first element</p>"));
        QCOMPARE(view->parentWidget(), static_cast<QWidget *>(&first));
        // Both dialogs are alive here, and the second is destroyed first, so the view has to come
        // through both destructors in that order.
        RichTextDialog second(QStringLiteral("<p>second element</p>"));
        // The newest dialog takes the one view, loaded with its own HTML.
        QCOMPARE(view->parentWidget(), static_cast<QWidget *>(&second));
        QCOMPARE(plainText(bridge()->readEditorHtml().toString()), QStringLiteral("second element"));
    }
    QVERIFY(view);
    // Qt deletes children with their parent, so a dialog has to release the view before it dies;
    // no parent here means it did.
    QVERIFY(!view->parent());
    QCOMPARE(bridge()->webView, view.data());
    // Moving the view between parents must not make the page load again.
    QVERIFY(bridge()->isPageLoaded());
    QCOMPARE(plainText(roundTrip(QStringLiteral("<p>still there</p>"))), QStringLiteral("still there"));
}

void TestRichTextDialogXvfb::confirmBeforeLoadChangesNothing()
{
    bridge()->webView->reload();
    QVERIFY(!bridge()->isPageLoaded());
    // Built while the page is loading, so the HTML cannot be written to the editor yet and has to
    // be kept by the dialog.
    RichTextDialog dialog(QStringLiteral("<p>kept as it was</p>"));
    QSignalSpy changed(&dialog, &RichTextDialog::richTextChanged);
    bool closedWithoutQuestion = false;
    // Closing through the frame asks nothing either.
    dialog.show();
    // show() and close() follow each other without exec(), so no event loop runs in between that
    // could finish the load and change the case under test.
    dialog.close();
    closedWithoutQuestion = !dialog.isVisible();
    QVERIFY(closedWithoutQuestion);
    QCOMPARE(changed.size(), 0);
    // click() works on a hidden button as well. With no page to read from, Confirm must report the
    // HTML the dialog was given and not an empty text, which would wipe the label.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("<p>kept as it was</p>"));
    // The next test expects a loaded page.
    waitForEditor();
}

void TestRichTextDialogXvfb::picture(const QString &suffix)
{
    // Zoom 1 shows the sizes in the picture as they are written in the HTML.
    Document document(1.0);
    RichTextDialog dialog(QStringLiteral(
        "<p><span style=\"font-size: 24px;\"><strong>TESSMOR</strong></span> Label</p>"
        "<p><span style=\"color: rgb(230, 0, 0);\">Batch 2026-12</span> 标签 · 48 × 30 mm</p>"
        "<p style=\"text-align: center;\"><em>Keep dry</em></p>"));
    whenShown([&](RichTextDialog *shown) {
        settle();
        const QImage image = shown->grab().toImage();
        keep(image, QStringLiteral("richtext-dialog-%1.png").arg(suffix));
        // The page has drawn: a white sheet and dark text on it.
        const QImage page = bridge()->webView->grab().toImage();
        // Every second pixel is sampled in both directions, a quarter of them all, so the bound of
        // one eighth asks for about half of the samples to be white. With 400000 pixels there are
        // 100000 samples, and more than 50000 must be white.
        int white = 0, dark = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const QRgb p = page.pixel(x, y);
                white += p == qRgb(255, 255, 255);
                // The comparison adds 0 or 1; a grey value below 100 counts as text.
                dark += qGray(p) < 100;
            }
        QVERIFY(white > page.width() * page.height() / 8);
        QVERIFY(dark > 50);
        shown->reject();
    });
    dialog.exec();
}

void TestRichTextDialogXvfb::pictures()
{
    picture(QStringLiteral("en"));

    // In Chinese: the dialog's texts and the page's tool bar texts.
    auto *translator = new QTranslator(qApp);
    // The catalogue has to be installed before the reload and before a dialog is built, as both
    // take their texts at that point.
    QVERIFY(translator->load(QDir(QStringLiteral(DESIGNER_BIN_DIR)).filePath(QStringLiteral("zh_cn.qm"))));
    QApplication::installTranslator(translator);
    bridge()->webView->reload();
    waitForEditor();
    // The braces matter: with round ones this line would declare a function. The empty text is
    // enough, because only the titles are checked.
    RichTextDialog probe{QString()};
    QCOMPARE(probe.windowTitle(), QStringLiteral("富文本编辑器"));
    QCOMPARE(pageEval(QStringLiteral("document.querySelector('#toolbar .ql-bold').title")).toString(),
             QStringLiteral("加粗"));
    // The new dialog takes the view over from probe, as the newest one does, and releases it
    // before probe is destroyed.
    picture(QStringLiteral("zh"));
}

QTEST_MAIN(TestRichTextDialogXvfb)
#include "tst_richtextdialog_xvfb.moc"
