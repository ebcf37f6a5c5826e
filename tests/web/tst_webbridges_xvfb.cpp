// The web bridges against real HTTP servers on 127.0.0.1, in the real main
// window on a real X server: the gallery pages open downloaded labels in new
// tabs, the icon picker hands its picture to the next font icon, the log-in
// report reaches the document gallery, and only the program's pages get the
// bridge at all.

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"
#include "shell/messagewidget.h"
#include "support/httpfixture.h"
#include "web/loadfonticonjs.h"
#include "web/loadloginjs.h"
#include "web/loadtemplatejs.h"
#include "web/scriptbridge.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

const char *const kTemplatePage = "/static/web/template/lorvexCloud.html";
const char *const kIconPage = "/static/web/icon/pc_icon.html";
const char *const kDocumentPage = "/lorvex_codePC/documentCloud.html";

// Stands in for the real gallery and picker pages. choose() and pick() call from the page into the
// program, with choose() passing its address and name as one array. search() and setLoginToken()
// are called by the program and just store what they receive, so a test can read it back.
QByteArray galleryPage(const QUrl &away)
{
    return "<!DOCTYPE html><html><body><a id=\"away\" href=\"" + away.toEncoded()
        + "\">elsewhere</a><script>"
          "function choose(url, name) { JsIntrS.doJavascript([url, name]); }"
          "function pick(url) { JsIntrS.getImg(url); }"
          "function search(text) { window.lastSearch = text; }"
          "function setLoginToken(token) { window.token = token; }"
          "</script></body></html>";
}

// Runs in the main frame only. A test that needs a frame inside the page has to evaluate in that
// frame itself.
QVariant eval(QWebView *view, const QString &script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script);
}

// typeof gives "undefined" for a name that does not exist instead of raising an error, so this
// works on pages without the bridge too.
bool hasBridge(QWebView *view)
{
    return eval(view, QStringLiteral("typeof JsIntrS")).toString() == QLatin1String("object");
}

// The picture is the same at every call, so the tests can compare downloaded bytes with a fresh
// call.
QByteArray pngPicture()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(QColor(20, 120, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Confirms the program's message box once it shows and keeps its text.
class BoxAnswer : public QObject
{
public:
    // A modal box can hold up the code that opened it, so the answer has to come from a timer. A
    // BoxAnswer must therefore exist before the action that may bring up a box.
    BoxAnswer()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<MessageWidget *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            auto *text = box->findChild<QLabel *>(QStringLiteral("label"));
            const QString shown = text ? text->text() : QString();
            // The text is taken before the box is closed. A box without the label still adds an
            // empty entry, so the list's size is the number of boxes answered.
            texts << shown;
            box->close();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// QDesktopServices calls the handler's slot by name, so open() has to remain a slot taking a QUrl.
// While it is registered, http links end up in this list and no browser starts.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Three servers run on the same address with different ports. The configuration names m_web and
// m_documents, while m_foreign plays a host that does not belong to the program. The main window,
// its tabs and the bridges' views are shared by the tests, which run in the order of their
// declaration, so tabs are counted from a starting value and a test that changes a gallery's page
// has to load the old one again.
class TestWebBridgesXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    HttpFixture m_web;
    HttpFixture m_documents;
    HttpFixture m_foreign;
    MainWidget *m_window = nullptr;
    UrlCatcher m_browser;

    int tabCount() const { return m_window->centerWidget()->tabWidget()->count(); }
    QGraphicsView *view() const
    {
        return qobject_cast<QGraphicsView *>(m_window->centerWidget()->tabWidget()->currentWidget());
    }
    // Looks at the direct children of the current label's paper and skips those that are not a
    // BaseItem. It follows g_currentScene, so the result belongs to the tab that is current at the
    // time of the call.
    QList<BaseItem *> elements() const
    {
        QList<BaseItem *> found;
        for (QGraphicsItem *child : g_currentScene->paperItem()->childItems()) {
            if (auto *element = dynamic_cast<BaseItem *>(child))
                found << element;
        }
        return found;
    }
    void waitLoaded(QWebView *view, const QUrl &url)
    {
        // The address is waited for first, because the previous page may still report "complete".
        // A timeout in this helper fails the test but returns only from here, not from the caller.
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), url, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(eval(view, "document.readyState").toString(), QString("complete"), 15000);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trustRule_data();
    void trustRule();
    void galleriesGetTheBridge();
    void templateFollowsRedirect();
    void templateFailures_data();
    void templateFailures();
    void brokenTemplateStillCloses();
    void searchReachesBothGalleries();
    void otherHostGetsNoBridge();
    void linkElsewhereOpensBrowser();
    void iconDownloadMakesFontIcon();
    void iconFailureKeepsPicture();
    void loginToken_data();
    void loginToken();
};

void TestWebBridgesXvfb::initTestCase()
{
    // The servers must listen before anything else, because the pages, the redirects and the
    // configuration below contain their addresses with the ports.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_web.listen());
    QVERIFY(m_documents.listen());
    QVERIFY(m_foreign.listen());
    m_web.serve(kTemplatePage, galleryPage(m_foreign.url("/elsewhere.html")));
    m_web.serve(kIconPage, galleryPage(m_foreign.url("/elsewhere.html")));
    m_documents.serve(kDocumentPage, galleryPage(m_foreign.url("/elsewhere.html")));
    m_foreign.serve("/foreign.html", galleryPage(m_foreign.url("/elsewhere.html")));
    m_web.redirect("/away.html", m_foreign.url("/foreign.html"));
    m_web.serve("/framed.html", "<!DOCTYPE html><html><body><iframe src=\""
                + m_foreign.url("/foreign.html").toEncoded() + "\"></iframe></body></html>");

    QFile label(QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/label-3.0.0.lvz"));
    QVERIFY(label.open(QIODevice::ReadOnly));
    const QByteArray labelBytes = label.readAll();
    m_web.serve("/templates/label.lvz", labelBytes, "application/octet-stream");
    QByteArray withData = labelBytes;
    withData.replace("<labelobjects datasource=\"\"", "<labelobjects datasource=\"/home/someone/secret.xlsx\"");
    // replace() changes nothing when the text is not found. This check notices a fixture that no
    // longer has the empty datasource attribute, which would leave the test for it without
    // meaning.
    QVERIFY(withData != labelBytes);
    m_web.serve("/templates/withdata.lvz", withData, "application/octet-stream");
    m_web.redirect("/templates/moved.lvz", m_web.url("/templates/label.lvz"));
    // The target is a bare file name, which resolves to /templates/label.lvz beside the address
    // that was asked for.
    m_web.redirect("/templates/relative.lvz", QUrl("label.lvz"), 301);
    m_web.redirect("/templates/loop.lvz", m_web.url("/templates/loop.lvz"));
    // Points to a label file that really exists on disk, so if this download fails, it is not
    // because the file is missing.
    m_web.redirect("/templates/tolocal.lvz", QUrl::fromLocalFile(label.fileName()));
    m_web.fail("/templates/missing.lvz", 404);
    m_web.fail("/templates/broken-server.lvz", 500);
    // Arrives with a successful answer and fails only when it is read as a label, unlike the two
    // addresses above it.
    m_web.serve("/templates/broken.lvz", "this is no label", "application/octet-stream");
    m_web.serve("/icons/star.png", pngPicture(), "image/png");
    m_web.redirect("/icons/moved.png", m_web.url("/icons/star.png"));
    m_web.fail("/icons/missing.png", 404);

    // The configuration has to be written and closed before the main window is created, so that
    // the addresses of this run are there when the bridges load their pages.
    QFile config(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[WEBHOSTS]\nwebhost=" + m_web.origin().toEncoded() + "\ndocumenthost="
                 + m_documents.origin().toEncoded() + "\n");
    config.close();
    setProgramDirectory(m_dir.path());
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");

    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestWebBridgesXvfb::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Cleared before the window is deleted, so nothing can reach a half-destroyed window through
    // the global pointer.
    g_mainWidget = nullptr;
    delete m_window;
    setProgramDirectory(QString());
}

void TestWebBridgesXvfb::trustRule_data()
{
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<bool>("trusted");
    // Data functions run after initTestCase(), so the ports are known here. The rows take a
    // configured address and change one part at a time: scheme, host and port must all agree,
    // while path, query and fragment do not matter.
    const QUrl web = m_web.origin();
    const QUrl documents = m_documents.origin();
    QUrl otherScheme = web;
    otherScheme.setScheme(QStringLiteral("https"));
    QUrl byName = web;
    byName.setHost(QStringLiteral("localhost"));
    QTest::newRow("editor page") << QUrl("qrc:/xeditor/index.html") << true;
    QTest::newRow("web host") << m_web.url(kTemplatePage) << true;
    QTest::newRow("web host, other path") << m_web.url("/anything?x=1#y") << true;
    QTest::newRow("document host") << m_documents.url(kDocumentPage) << true;
    QTest::newRow("other port") << m_foreign.url("/foreign.html") << false;
    QTest::newRow("other scheme") << otherScheme << false;
    // The host is compared as text. Another name for the same machine does not count.
    QTest::newRow("host by another name") << byName << false;
    QTest::newRow("product site") << QUrl("https://www.tessmor.com/static/web/icon/pc_icon.html") << false;
    QTest::newRow("local file") << QUrl::fromLocalFile(m_dir.filePath("page.html")) << false;
    QTest::newRow("blank") << QUrl("about:blank") << false;
    QTest::newRow("data") << QUrl("data:text/html,<p>x</p>") << false;
    // What stands before the @ is user information; the host of this address is the name after it.
    QTest::newRow("user info trick") << QUrl("http://127.0.0.1@evil.example/") << false;
}

void TestWebBridgesXvfb::trustRule()
{
    QFETCH(QUrl, page);
    QFETCH(bool, trusted);
    QCOMPARE(ScriptBridge::isProgramPage(page), trusted);
}

void TestWebBridgesXvfb::galleriesGetTheBridge()
{
    // The test loads nothing itself. The views are expected to be on their pages, at the hosts
    // named in the configuration.
    LoadTemplateJS *templates = LoadTemplateJS::instance();
    waitLoaded(templates->templateView, m_web.url(kTemplatePage));
    waitLoaded(templates->documentView, m_documents.url(kDocumentPage));
    QWebView *picker = LoadFontIconJS::instance()->webView;
    waitLoaded(picker, m_web.url(kIconPage));
    QVERIFY(hasBridge(templates->templateView));
    QVERIFY(hasBridge(templates->documentView));
    QVERIFY(hasBridge(picker));
    // The picker is the main window's hidden child.
    QCOMPARE(picker->parentWidget(), static_cast<QWidget *>(m_window));
    QVERIFY(!picker->isVisible());
    // What the pages can call: the listed slots, never the reply handlers.
    QCOMPARE(eval(templates->templateView, "typeof JsIntrS.doJavascript").toString(), QString("function"));
    QCOMPARE(eval(templates->templateView, "typeof JsIntrS.templateFinishedSlot").toString(),
             QString("undefined"));
    QCOMPARE(eval(picker, "typeof JsIntrS.getImg").toString(), QString("function"));
    QCOMPARE(eval(picker, "typeof JsIntrS.fontIconFinishedSlot").toString(), QString("undefined"));

    // A page may call every public slot, QObject's deleteLater too, and
    // still cannot end a bridge.
    QPointer<LoadTemplateJS> alive(templates);
    eval(templates->templateView, "JsIntrS.deleteLater()");
    eval(picker, "JsIntrS.deleteLater()");
    // Carries out deferred deletions of all objects right now, so a bridge that had accepted
    // deleteLater() would be gone before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);
    QVERIFY(alive);
    QCOMPARE(LoadFontIconJS::instance()->webView, picker);
    QVERIFY(hasBridge(templates->templateView));
}

void TestWebBridgesXvfb::templateFollowsRedirect()
{
    LoadTemplateJS *templates = LoadTemplateJS::instance();
    QSignalSpy closed(templates, &LoadTemplateJS::closeSignal);
    const int tabs = tabCount();
    m_web.requests.clear();
    // %1 stands without quotes because callText() puts the address in as a complete script string.
    eval(templates->templateView,
         ScriptBridge::callText("choose(%1, 'Net weight 500 g')", m_web.url("/templates/moved.lvz").toString()));
    // closeSignal comes at the end of a successful choice, so the tab, its name and its elements
    // can be checked without further waiting. The spy keeps counting through the test, which is
    // why the later waits expect 2 and 3.
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
    QCOMPARE(tabCount(), tabs + 1);
    QCOMPARE(templates->templateName, QStringLiteral("Net weight 500 g"));
    QCOMPARE(m_window->tabNames.last(), QStringLiteral("Net weight 500 g"));
    // The order of the two requests shows that the redirect was followed, not merely that a label
    // was opened.
    QCOMPARE(m_web.requests, QStringList({"/templates/moved.lvz", "/templates/label.lvz"}));
    QCOMPARE(elements().size(), 4);
    // A downloaded label has no file of its own yet.
    QVERIFY(m_window->openDocuments.value(m_window->centerWidget()->tabWidget()->currentIndex()).isEmpty());

    // A relative redirect target is taken from the address that gave it.
    eval(templates->templateView,
         ScriptBridge::callText("choose(%1, 'relative')", m_web.url("/templates/relative.lvz").toString()));
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 2, 10000);
    QCOMPARE(tabCount(), tabs + 2);

    // A downloaded label does not reach for the data file it names.
    g_databasePath = QStringLiteral("/data/current.xlsx");
    // The path set above is only a value to recognise. It has to survive the opening of a label
    // that names a different data file.
    eval(templates->templateView,
         ScriptBridge::callText("choose(%1, 'with data')", m_web.url("/templates/withdata.lvz").toString()));
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 3, 10000);
    QCOMPARE(tabCount(), tabs + 3);
    QCOMPARE(g_databasePath, QStringLiteral("/data/current.xlsx"));
    g_databasePath.clear();
}

void TestWebBridgesXvfb::templateFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("requests");
    QTest::newRow("404") << "/templates/missing.lvz" << 1;
    QTest::newRow("500") << "/templates/broken-server.lvz" << 1;
    // The first request plus the redirects that are followed. With a limit of 5, for example, the
    // server would see 6 requests.
    QTest::newRow("endless redirects") << "/templates/loop.lvz" << 1 + ScriptBridge::kMaxRedirects;
    // The server sees the first request only, since the target is not an address on the web.
    QTest::newRow("redirect to a local file") << "/templates/tolocal.lvz" << 1;
}

void TestWebBridgesXvfb::templateFailures()
{
    QFETCH(QString, path);
    QFETCH(int, requests);
    LoadTemplateJS *templates = LoadTemplateJS::instance();
    QSignalSpy closed(templates, &LoadTemplateJS::closeSignal);
    const int tabs = tabCount();
    m_web.requests.clear();
    BoxAnswer box;
    eval(templates->templateView, ScriptBridge::callText("choose(%1, 'nothing')", m_web.url(path).toString()));
    // Once the text has been recorded, the download has been given up, so the request count is
    // final. A failed download leaves the gallery open: no closeSignal and no new tab.
    QTRY_COMPARE_WITH_TIMEOUT(box.texts.size(), 1, 10000);
    QCOMPARE(box.texts.first(), QStringLiteral("The template could not be downloaded."));
    QCOMPARE(m_web.requests.size(), requests);
    QCOMPARE(tabCount(), tabs);
    QCOMPARE(closed.size(), 0);
}

// Here the download succeeds and the contents are wrong. Unlike a failed download this does end
// with closeSignal, though again without a new tab, and the message is a different one.
void TestWebBridgesXvfb::brokenTemplateStillCloses()
{
    LoadTemplateJS *templates = LoadTemplateJS::instance();
    QSignalSpy closed(templates, &LoadTemplateJS::closeSignal);
    const int tabs = tabCount();
    BoxAnswer box;
    eval(templates->templateView,
         ScriptBridge::callText("choose(%1, 'broken')", m_web.url("/templates/broken.lvz").toString()));
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
    QCOMPARE(box.texts, QStringList{QStringLiteral("The template is not a label file!")});
    QCOMPARE(tabCount(), tabs);
}

void TestWebBridgesXvfb::searchReachesBothGalleries()
{
    LoadTemplateJS *templates = LoadTemplateJS::instance();
    // Holds both kinds of quotes, backslashes, a line break and a character outside ASCII,
    // followed by text that would end the call and set window.x if it were pasted in unescaped.
    // The page must receive it character for character, and window.x must stay undefined.
    const QString text = QStringLiteral("it's \"50×30\" \\ C:\\new\nline ') ; window.x=1; //");
    templates->searchTemplateSlot(text);
    QCOMPARE(eval(templates->templateView, "window.lastSearch").toString(), text);
    QCOMPARE(eval(templates->documentView, "window.lastSearch").toString(), text);
    QCOMPARE(eval(templates->templateView, "typeof window.x").toString(), QString("undefined"));
    // An empty search is passed on as well; otherwise the page would keep the earlier text.
    templates->searchTemplateSlot(QString());
    QCOMPARE(eval(templates->templateView, "window.lastSearch").toString(), QString());
}

void TestWebBridgesXvfb::otherHostGetsNoBridge()
{
    QWebView *gallery = LoadTemplateJS::instance()->templateView;
    // A page of another host inside a gallery runs, but out of the bridge's
    // reach.
    gallery->load(m_web.url("/framed.html"));
    waitLoaded(gallery, m_web.url("/framed.html"));
    QTRY_COMPARE(gallery->page()->mainFrame()->childFrames().size(), 1);
    QWebFrame *inner = gallery->page()->mainFrame()->childFrames().first();
    QTRY_COMPARE_WITH_TIMEOUT(m_foreign.count("/foreign.html"), 1, 10000);
    // Shows that the inner page's scripts have run. Without this, a missing bridge could simply
    // mean that the page had not loaded yet.
    QTRY_COMPARE(inner->evaluateJavaScript("typeof choose").toString(), QString("function"));
    QCOMPARE(inner->evaluateJavaScript("location.href").toString(), m_foreign.url("/foreign.html").toString());
    QCOMPARE(inner->evaluateJavaScript("typeof JsIntrS").toString(), QString("undefined"));
    // The inner page has another port and thus another origin, so the browser's own rule keeps it
    // from reading its parent's objects.
    QCOMPARE(inner->evaluateJavaScript("typeof parent.JsIntrS").toString(), QString("undefined"));
    QVERIFY(hasBridge(gallery));

    // The web host sending the gallery itself on to another host is refused:
    // the other page never loads into a view that has the bridge.
    const int before = m_foreign.count("/foreign.html");
    gallery->load(m_web.url("/away.html"));
    QTRY_COMPARE(m_web.count("/away.html"), 1);
    // A forbidden load would need time to reach the other server. The pause lets it show up in the
    // count.
    QTest::qWait(200);
    QCOMPARE(m_foreign.count("/foreign.html"), before);
    QVERIFY(gallery->url().port() != m_foreign.origin().port());

    // The following tests use this view again and expect the gallery page in it.
    gallery->load(m_web.url(kTemplatePage));
    waitLoaded(gallery, m_web.url(kTemplatePage));
    QVERIFY(hasBridge(gallery));
}

void TestWebBridgesXvfb::linkElsewhereOpensBrowser()
{
    QWebView *gallery = LoadTemplateJS::instance()->templateView;
    m_browser.opened.clear();
    const int before = m_foreign.count("/elsewhere.html");
    // The user clicks the link.
    gallery->resize(600, 400);
    gallery->show();
    QVERIFY(QTest::qWaitForWindowExposed(gallery));
    // The page itself reports where the link is drawn, and its centre is clicked: a link starting
    // at 8 with a width of 60 gives x = 38.
    const QVariantMap box = eval(gallery, "(function () { var r = document.getElementById('away')"
                                          ".getBoundingClientRect(); return {x: r.left + r.width / 2,"
                                          " y: r.top + r.height / 2}; })()").toMap();
    const QPoint link(box.value("x").toInt(), box.value("y").toInt());
    QTest::mouseClick(gallery, Qt::LeftButton, Qt::NoModifier, link);
    QTRY_COMPARE(m_browser.opened.size(), 1);
    QCOMPARE(m_browser.opened.first(), m_foreign.url("/elsewhere.html"));
    // Handing the link to the browser must not also load it here. After the pause the gallery is
    // still on its page and the other server has seen no request.
    QTest::qWait(100);
    QCOMPARE(gallery->url(), m_web.url(kTemplatePage));
    QCOMPARE(m_foreign.count("/elsewhere.html"), before);
    QVERIFY(hasBridge(gallery));
    gallery->hide();
}

void TestWebBridgesXvfb::iconDownloadMakesFontIcon()
{
    PaperParams paper;
    paper.w = 60;
    paper.h = 40;
    // A new, empty label, so the single element found at the end can only be the one inserted
    // here.
    m_window->createLabelTab(0, paper, QString());
    QWebView *picker = LoadFontIconJS::instance()->webView;
    picker->show();
    // Emptied so that the picture compared below must come from this download. The picker is shown
    // first for a similar reason: its hiding can then be observed.
    g_fontIconData.clear();
    QSignalSpy delivered(LoadFontIconJS::instance(), &LoadFontIconJS::createFontIconSignal);
    eval(picker, ScriptBridge::callText("pick(%1)", m_web.url("/icons/moved.png").toString()));
    QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), 1, 10000);
    // The bytes from the server are kept as they are, in Base64, without decoding and encoding the
    // picture again.
    QCOMPARE(g_fontIconData, pngPicture().toBase64());
    QVERIFY(!picker->isVisible());

    // The main window now inserts a font icon at the next click on the label.
    QCOMPARE(g_currentScene->insertType(), int(BaseItem::FontIcon));
    const QPoint point = view()->mapFromScene(g_currentScene->paperItem()->sceneBoundingRect().center());
    // A graphics view receives its mouse events through the viewport, so the press and the release
    // go there, in viewport coordinates.
    QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    const QList<BaseItem *> made = elements();
    QCOMPARE(made.size(), 1);
    QCOMPARE(int(made.first()->itemtype()), int(BaseItem::FontIcon));
    QCOMPARE(made.first()->property("fonticon").toByteArray(), pngPicture().toBase64());
}

void TestWebBridgesXvfb::iconFailureKeepsPicture()
{
    QWebView *picker = LoadFontIconJS::instance()->webView;
    g_fontIconData = QByteArrayLiteral("earlier picture");
    picker->show();
    QSignalSpy delivered(LoadFontIconJS::instance(), &LoadFontIconJS::createFontIconSignal);
    m_web.requests.clear();
    eval(picker, ScriptBridge::callText("pick(%1)", m_web.url("/icons/missing.png").toString()));
    // A failed download sends no signal, so the hiding of the picker is what tells that the
    // attempt is over.
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), 10000);
    QCOMPARE(m_web.requests, QStringList{"/icons/missing.png"});
    QCOMPARE(delivered.size(), 0);
    QCOMPARE(g_fontIconData, QByteArrayLiteral("earlier picture"));

    // Nothing outside the web is fetched for a page.
    picker->show();
    // config.ini exists and could be read, so an unchanged picture means that the file address
    // itself was turned down.
    eval(picker, ScriptBridge::callText("pick(%1)", QUrl::fromLocalFile(m_dir.filePath("config.ini")).toString()));
    QTest::qWait(100);
    QCOMPARE(g_fontIconData, QByteArrayLiteral("earlier picture"));
    picker->hide();
}

// A report is forwarded when it splits at commas into exactly two parts and the first has more
// than ten characters. "abcdefghijk" has eleven and passes even with nothing after the comma;
// "abcdefghij" has ten and does not.
void TestWebBridgesXvfb::loginToken_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("token"); // empty: nothing is forwarded
    QTest::newRow("eleven and a rest") << "abcdefghijk,user" << "abcdefghijk";
    QTest::newRow("empty rest") << "abcdefghijk," << "abcdefghijk";
    // The quote and the backslash must reach the page unchanged, so the token has to be escaped
    // when the call is built.
    QTest::newRow("quote in token") << "it's-a-token\\x,1" << "it's-a-token\\x";
    QTest::newRow("ten characters") << "abcdefghij,user" << "";
    QTest::newRow("three characters") << "abc,user" << "";
    QTest::newRow("no comma") << "abcdefghijklmnop" << "";
    QTest::newRow("three parts") << "abcdefghijk,user,more" << "";
    QTest::newRow("empty") << "" << "";
}

void TestWebBridgesXvfb::loginToken()
{
    QFETCH(QString, report);
    QFETCH(QString, token);
    const QString call = LoadLoginJS::tokenCall(report);
    if (token.isEmpty())
        QVERIFY(call.isEmpty());
    else
        QCOMPARE(call, "javascript:setLoginToken(" + ScriptBridge::stringLiteral(token) + ")");

    QWebView *gallery = LoadTemplateJS::instance()->documentView;
    // A known value tells "nothing was forwarded" apart from an empty token, and it removes what
    // an earlier row left behind.
    eval(gallery, "window.token = 'none'");
    QWebView *login = LoadLoginJS::instance()->webView;
    login->show();
    LoadLoginJS::instance()->getValid(report);
    QCOMPARE(eval(gallery, "window.token").toString(), token.isEmpty() ? QStringLiteral("none") : token);
    // The log-in view closes itself only when a token was passed on. After a refused report it
    // stays open, so the test hides it for the next row.
    QCOMPARE(login->isVisible(), token.isEmpty());
    login->hide();
}

QTEST_MAIN(TestWebBridgesXvfb)
#include "tst_webbridges_xvfb.moc"
