// The property-browser framework: who owns what, the order of its
// notifications, and the panel's button browser built on it.
#include "properties/browser/qtbuttonpropertybrowser.h"
#include "properties/editorfactories.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QGridLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// A browser that only writes down what the framework tells it.
class RecordingBrowser : public QtAbstractPropertyBrowser
{
public:
    // One line per notification in the order of arrival, so a test compares a whole sequence at
    // once and also notices surplus calls.
    QStringList log;

protected:
    // A null sibling means first in its place and a null parent means top level; both are written
    // as "-". The second of two rows gives "insert b after a under group".
    void itemInserted(QtBrowserItem *item, QtBrowserItem *after) override
    {
        log << QStringLiteral("insert %1 after %2 under %3")
                   .arg(item->property()->propertyName(),
                        after ? after->property()->propertyName() : QStringLiteral("-"),
                        item->parent() ? item->parent()->property()->propertyName() : QStringLiteral("-"));
    }
    // Reads the name through the item, so a removal has to be reported while the property can
    // still be read, even when deleting the property caused it.
    void itemRemoved(QtBrowserItem *item) override
    {
        log << QStringLiteral("remove %1").arg(item->property()->propertyName());
    }
    void itemChanged(QtBrowserItem *item) override
    {
        log << QStringLiteral("change %1").arg(item->property()->propertyName());
    }
};

// A panel built as the property panel builds itself: thirteen managers, then
// their factories, a browser in a scroll area through the layout, and the
// group manager last.
struct FilledPanel
{
    // The struct frees nothing itself. Each test that builds one deletes panel, which takes the
    // managers, factories and browser with it.
    QWidget *panel = new QWidget;
    QtButtonPropertyBrowser *browser = nullptr;
    QtGroupPropertyManager *groups = nullptr;
    LXLineEditProperMananger *lineEdits = nullptr;
    LXComboboxProperMananger *combos = nullptr;
    // Rows in the order of the add calls below, across all three groups; tests use the size as the
    // expected number of rows.
    QList<QtProperty *> rows;

    FilledPanel()
    {
        // The order of creation matters: a widget deletes its children in the order they were
        // added, so on delete panel these managers go first, then the factories, and the browser
        // must cope with losing both.
        auto *rotate = new RtSliderProperMananger(panel);
        auto *centre = new RcWidgetPropertyManager(panel);
        auto *rect = new LocationSizeProperMananger(panel);
        auto *type = new LXTypeButtonProperMananger(panel);
        auto *align = new LXAligmentProperMananger(panel);
        auto *prompt = new LXPromptNameProperMananger(panel);
        combos = new LXComboboxProperMananger(panel);
        auto *spin = new LXDoubleSpinBoxProperMananger(panel);
        lineEdits = new LXLineEditProperMananger(panel);
        auto *check = new LXCheckBoxProperMananger(panel);
        auto *content = new ContentWidgetProperMananger(panel);
        auto *image = new ImageContenFactoryManager(panel);
        auto *rich = new RichTextContentFactoryManager(panel);

        // Created without a parent; it belongs to the panel only once the scroll area below has
        // taken it.
        browser = new QtButtonPropertyBrowser;
        browser->setFactoryForManager(rotate, new RtSliderFactory(panel));
        browser->setFactoryForManager(centre, new RotationCenterFactory(panel));
        browser->setFactoryForManager(rect, new LocationSizeFactory(panel));
        browser->setFactoryForManager(type, new LXTypeButtonFactory(panel));
        browser->setFactoryForManager(align, new LXAligmentFactory(panel));
        browser->setFactoryForManager(prompt, new LXPromptNameFactory(panel));
        browser->setFactoryForManager(combos, new LXComboboxFactory(panel));
        browser->setFactoryForManager(spin, new LXDoubleSpinBoxFactory(panel));
        browser->setFactoryForManager(lineEdits, new LXLineEditFactory(panel));
        browser->setFactoryForManager(check, new LXCheckBoxFactory(panel));
        browser->setFactoryForManager(content, new ContentWidgetFactory(panel));
        browser->setFactoryForManager(image, new ImageContenFactory(panel));
        browser->setFactoryForManager(rich, new RichTextContentFactory(panel));

        auto *area = new QScrollArea;
        browser->setFixedWidth(280);
        area->setWidgetResizable(true);
        // The scroll area takes ownership of the browser, and the layout makes the area a child of
        // panel, so deleting panel reaches the browser too.
        area->setWidget(browser);
        auto *layout = new QGridLayout(panel);
        layout->addWidget(area);

        // Created after the scroll area, so it outlives the browser when panel is deleted. It gets
        // no factory, as groups have no editor of their own.
        groups = new QtGroupPropertyManager(panel);
        QtProperty *position = groups->addProperty(QStringLiteral("Position Size"));
        QtProperty *contentGroup = groups->addProperty(QStringLiteral("Content"));
        QtProperty *style = groups->addProperty(QStringLiteral("Font Style"));
        // The row belongs to its own manager; the group, from another manager, only links to it.
        auto add = [this](QtProperty *group, RecordPropertyManager *manager, const char *key) {
            QtProperty *p = manager->addProperty(QString::fromLatin1(key));
            group->addSubProperty(p);
            rows << p;
        };
        add(position, rotate, "rotate");
        add(position, centre, "rotateposition");
        add(position, rect, "rect");
        add(contentGroup, type, "addorsub");
        add(contentGroup, prompt, "promptname");
        add(contentGroup, lineEdits, "repeat");
        add(contentGroup, lineEdits, "preview");
        add(contentGroup, check, "memory");
        add(contentGroup, content, "text");
        add(style, align, "alignment");
        add(style, combos, "fontsize");
        add(style, spin, "linewidth");
        add(style, image, "imagewidget");
        add(style, rich, "richtextbutton");
        LineEditStruct repeat;
        repeat.text = QStringLiteral("2");
        repeat.enabled = true;
        // Index 5 is "repeat", after rotate, rotateposition, rect, addorsub and promptname at 0 to
        // 4. The value is set before the browser shows the row, so the editor has to start from
        // the stored value.
        lineEdits->setValue(rows.at(5), QVariant::fromValue(repeat));
        // Deliberately not the order of creation: Position Size was created first but is added
        // last. Tests rely on Content being top-level item 0 and Position Size the last.
        browser->addProperty(contentGroup);
        browser->addProperty(style);
        browser->addProperty(position);
    }
};
}

class TestPropertyBrowser : public QObject
{
    Q_OBJECT

private slots:
    void managerOwnsItsProperties();
    void subPropertySignals();
    void deletingAPropertyReportsRemovalThenDestruction();
    void refusesCycles();
    void browserFollowsTheTree();
    void browserItemsAreTheBrowsers();
    void factoryForgetsADestroyedManager();
    void groupButtonLook();
    void groupToggle();
    void groupsInInsertionOrder();
    void lastRowRemovedTurnsGroupBack();
    void valueTextWithoutEditor();
    void panelTeardown_data();
    void panelTeardown();
};

void TestPropertyBrowser::managerOwnsItsProperties()
{
    QtGroupPropertyManager manager;
    QSignalSpy destroyed(&manager, &QtAbstractPropertyManager::propertyDestroyed);
    QtProperty *a = manager.addProperty(QStringLiteral("a"));
    QtProperty *b = manager.addProperty(QStringLiteral("b"));
    a->addSubProperty(b);
    // Becoming a sub-property of a does not take b out of the manager's own set.
    QCOMPARE(manager.properties(), (QSet<QtProperty *>{a, b}));
    QCOMPARE(a->propertyName(), QStringLiteral("a"));
    QVERIFY(!a->hasValue());

    // Although b hangs below a, each property is reported destroyed exactly once, so the count is
    // 2.
    manager.clear();
    QVERIFY(manager.properties().isEmpty());
    QCOMPARE(destroyed.count(), 2);
    // The property is gone by now; only its address is compared.
    QCOMPARE(destroyed.at(0).at(0).value<QtProperty *>(), a); // oldest first
}

void TestPropertyBrowser::subPropertySignals()
{
    QtGroupPropertyManager manager;
    QSignalSpy inserted(&manager, &QtAbstractPropertyManager::propertyInserted);
    QSignalSpy changed(&manager, &QtAbstractPropertyManager::propertyChanged);
    QSignalSpy removed(&manager, &QtAbstractPropertyManager::propertyRemoved);
    QtProperty *group = manager.addProperty(QStringLiteral("group"));
    QtProperty *one = manager.addProperty(QStringLiteral("one"));
    QtProperty *two = manager.addProperty(QStringLiteral("two"));
    QtProperty *zero = manager.addProperty(QStringLiteral("zero"));

    group->addSubProperty(one);
    group->addSubProperty(two);
    // A null sibling puts the row at the front, while addSubProperty appends: one, two becomes
    // zero, one, two.
    group->insertSubProperty(zero, nullptr);
    QCOMPARE(group->subProperties(), (QList<QtProperty *>{zero, one, two}));
    QCOMPARE(inserted.count(), 3);
    // The third argument of propertyInserted is the sibling in front of the new row, null for the
    // first place.
    QCOMPARE(inserted.at(1).at(2).value<QtProperty *>(), one); // two follows one
    QCOMPARE(inserted.at(2).at(2).value<QtProperty *>(), nullptr);

    one->setToolTip(QStringLiteral("tip"));
    one->setToolTip(QStringLiteral("tip"));
    one->setEnabled(false);
    one->setModified(true);
    // Four setter calls give three signals, as the second tool tip is the same. The spy has
    // listened since before the rows were inserted, so the count also shows that inserting a row
    // is not reported as a change.
    QCOMPARE(changed.count(), 3); // an unchanged setter stays silent

    group->removeSubProperty(one);
    // Removing a row that is no longer a child does nothing and sends no second signal.
    group->removeSubProperty(one);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<QtProperty *>(), one);
    QCOMPARE(removed.at(0).at(1).value<QtProperty *>(), group);
}

void TestPropertyBrowser::deletingAPropertyReportsRemovalThenDestruction()
{
    QtGroupPropertyManager parents;
    // The row comes from a different manager than its parents, which shows who reports what: the
    // parents' manager signals the removals, the row's own manager the destruction.
    LXLineEditProperMananger rows;
    QtProperty *first = parents.addProperty(QStringLiteral("first"));
    QtProperty *second = parents.addProperty(QStringLiteral("second"));
    QtProperty *row = rows.addProperty(QStringLiteral("row"));
    QtProperty *child = parents.addProperty(QStringLiteral("child"));
    first->addSubProperty(row);
    second->addSubProperty(row);
    row->addSubProperty(child);

    QStringList order;
    connect(&parents, &QtAbstractPropertyManager::propertyRemoved, this,
            [&](QtProperty *p, QtProperty *parent) { order << p->propertyName() + " from " + parent->propertyName(); });
    // The slot reads both the name and the stored value, so neither may be dropped before
    // propertyDestroyed is sent. The untouched row still reads as "0" here.
    connect(&rows, &QtAbstractPropertyManager::propertyDestroyed, this,
            [&](QtProperty *p) { order << "destroyed " + p->propertyName() + " " + rows.storedValue(p).toString(); });
    delete row;

    QCOMPARE(order, (QStringList{"row from first", "row from second", "destroyed row 0"}));
    QVERIFY(first->subProperties().isEmpty());
    QVERIFY(rows.properties().isEmpty());
    // Once the deletion is over the value has gone as well: asking for the old address gives an
    // invalid variant.
    QVERIFY(!rows.storedValue(row).isValid());
    // The sub-property is detached, not deleted.
    QVERIFY(parents.properties().contains(child));
    QCOMPARE(child->propertyName(), QStringLiteral("child"));
}

void TestPropertyBrowser::refusesCycles()
{
    QtGroupPropertyManager manager;
    QtProperty *a = manager.addProperty(QStringLiteral("a"));
    QtProperty *b = manager.addProperty(QStringLiteral("b"));
    a->addSubProperty(b);
    // Would put a below its own child; the next call would put a below itself, and the last would
    // list b twice. All three are ignored. With a cycle, a walk down the sub-properties would
    // never end.
    b->addSubProperty(a);
    a->addSubProperty(a);
    a->addSubProperty(b);
    QCOMPARE(a->subProperties(), (QList<QtProperty *>{b}));
    QVERIFY(b->subProperties().isEmpty());
}

void TestPropertyBrowser::browserFollowsTheTree()
{
    QtGroupPropertyManager manager;
    RecordingBrowser browser;
    QtProperty *group = manager.addProperty(QStringLiteral("group"));
    QtProperty *a = manager.addProperty(QStringLiteral("a"));
    QtProperty *b = manager.addProperty(QStringLiteral("b"));
    QtProperty *c = manager.addProperty(QStringLiteral("c"));
    group->addSubProperty(a);
    group->addSubProperty(b);

    QtBrowserItem *top = browser.addProperty(group);
    QVERIFY(top);
    // A property can be at top level only once; the second try returns null and leaves no line in
    // the log.
    QCOMPARE(browser.addProperty(group), nullptr);
    // Goes between a and b, so the rows are now a, c, b.
    group->insertSubProperty(c, a);
    b->setPropertyName(QStringLiteral("B"));
    group->removeSubProperty(a);
    delete c;
    // After a was removed and c deleted, only b, renamed to B, is left. Its item is reported
    // removed before that of the group, children before parents.
    browser.removeProperty(group);

    QCOMPARE(browser.log, (QStringList{"insert group after - under -", "insert a after - under group",
                                       "insert b after a under group", "insert c after a under group",
                                       "change B", "remove a", "remove c", "remove B", "remove group"}));
    QVERIFY(browser.topLevelItems().isEmpty());
    // The property b still exists in its manager; only its items in this browser are gone.
    QVERIFY(browser.items(b).isEmpty());
}

void TestPropertyBrowser::browserItemsAreTheBrowsers()
{
    QtGroupPropertyManager manager;
    QtProperty *shared = manager.addProperty(QStringLiteral("shared"));
    QtProperty *g1 = manager.addProperty(QStringLiteral("g1"));
    QtProperty *g2 = manager.addProperty(QStringLiteral("g2"));
    g1->addSubProperty(shared);
    g2->addSubProperty(shared);
    {
        RecordingBrowser browser;
        browser.addProperty(g1);
        browser.addProperty(g2);
        // A property shown in two places has one item for each place, here in the order in which
        // the groups were added.
        const QList<QtBrowserItem *> items = browser.items(shared);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->parent(), browser.topLevelItem(g1));
        QCOMPARE(items.at(1)->parent(), browser.topLevelItem(g2));
        QCOMPARE(items.at(0)->browser(), &browser);
        QCOMPARE(browser.topLevelItem(g1)->children(), (QList<QtBrowserItem *>{items.at(0)}));
        QCOMPARE(browser.properties(), (QList<QtProperty *>{g1, g2}));
        // Destroying a shown top-level property removes its items.
        delete g2;
        QCOMPARE(browser.properties(), (QList<QtProperty *>{g1}));
        // The shared row loses the item below g2 but keeps the one below g1, and is itself not
        // deleted.
        QCOMPARE(browser.items(shared).size(), 1);
    }
    // The browser is gone; the properties are the manager's and still work.
    shared->setPropertyName(QStringLiteral("still here"));
    QCOMPARE(g1->subProperties().size(), 1);
}

void TestPropertyBrowser::factoryForgetsADestroyedManager()
{
    auto *factory = new LXLineEditFactory;
    auto *manager = new LXLineEditProperMananger;
    QtProperty *row = manager->addProperty(QStringLiteral("repeat"));
    factory->addPropertyManager(manager);
    QCOMPARE(factory->propertyManagers().size(), 1);
    QCOMPARE(factory->propertyManager(row), manager);
    // With no parent widget, nothing but the factory can free this editor. The guarded pointer
    // turns null as soon as that happens.
    QPointer<QWidget> editor = factory->createEditor(row, nullptr);
    QVERIFY(editor);
    delete manager;
    QVERIFY(factory->propertyManagers().isEmpty());
    // Its editor lives on until the factory goes, and the factory frees it.
    QVERIFY(editor);
    delete factory;
    QVERIFY(!editor);
}

void TestPropertyBrowser::groupButtonLook()
{
    FilledPanel p;
    const QList<QToolButton *> buttons = p.browser->findChildren<QToolButton *>();
    QStringList texts;
    for (QToolButton *b : buttons) {
        // Only the group buttons are checkable, which tells them from other tool buttons inside
        // the editors.
        if (b->isCheckable())
            texts << b->text();
    }
    QCOMPARE(texts.size(), 3);
    QVERIFY(texts.contains(QStringLiteral("Content")));
    // Content is item 0 because FilledPanel adds it to the browser first.
    QtBrowserItem *content = p.browser->topLevelItems().at(0);
    QToolButton *button = nullptr;
    for (QToolButton *b : buttons) {
        if (b->text() == QStringLiteral("Content"))
            button = b;
    }
    QVERIFY(button);
    QCOMPARE(button->styleSheet(), QStringLiteral("border-style:none;color:#398dee"));
    QCOMPARE(button->iconSize(), QSize(16, 16));
    QVERIFY(button->isChecked());
    QVERIFY(p.browser->isExpanded(content));
    // Icons cannot be compared with each other, so both are drawn at 16 by 16 and the images
    // compared.
    QCOMPARE(button->icon().pixmap(16, 16).toImage(),
             QIcon(QStringLiteral(":/pcicon/proWidget/proTitleArrow.png")).pixmap(16, 16).toImage());
    // The name labels (direct children of the browser and of the group
    // frames) stay hidden: the editors carry the row names.
    int nameLabels = 0;
    for (QLabel *label : p.browser->findChildren<QLabel *>()) {
        QWidget *parent = label->parentWidget();
        // Labels nested deeper belong to the editors and are skipped; those may well be visible.
        if (parent == p.browser || parent->parentWidget() == p.browser) {
            QVERIFY(label->isHidden());
            ++nameLabels;
        }
    }
    // One name label for each of the 14 rows and none for the three groups, whose names are on
    // their buttons.
    QCOMPARE(nameLabels, p.rows.size());
    delete p.panel;
}

void TestPropertyBrowser::groupToggle()
{
    FilledPanel p;
    QtBrowserItem *content = p.browser->topLevelItems().at(0);
    QToolButton *button = nullptr;
    for (QToolButton *b : p.browser->findChildren<QToolButton *>()) {
        if (b->text() == QStringLiteral("Content"))
            button = b;
    }
    QVERIFY(button);
    QSignalSpy collapsed(p.browser, &QtButtonPropertyBrowser::collapsed);
    QSignalSpy expanded(p.browser, &QtButtonPropertyBrowser::expanded);
    QWidget *editor = nullptr;
    for (QWidget *w : p.browser->findChildren<LXLineEdit *>())
        editor = w;
    QVERIFY(editor);
    p.panel->show();

    // The group starts expanded, so the first click collapses it and the second expands it again;
    // the signal, isExpanded and the arrow picture have to agree each time.
    button->click();
    QCOMPARE(collapsed.count(), 1);
    QCOMPARE(collapsed.at(0).at(0).value<QtBrowserItem *>(), content);
    QVERIFY(!p.browser->isExpanded(content));
    QCOMPARE(button->icon().pixmap(16, 16).toImage(),
             QIcon(QStringLiteral(":/pcicon/proWidget/proTitleArrowClose.png")).pixmap(16, 16).toImage());

    button->click();
    QCOMPARE(expanded.count(), 1);
    QVERIFY(p.browser->isExpanded(content));
    QCOMPARE(button->icon().pixmap(16, 16).toImage(),
             QIcon(QStringLiteral(":/pcicon/proWidget/proTitleArrow.png")).pixmap(16, 16).toImage());
    delete p.panel;
}

void TestPropertyBrowser::groupsInInsertionOrder()
{
    FilledPanel p;
    // Positions mean something only after the layout has run, so the panel is made tall and shown
    // before any y() is read.
    p.panel->resize(300, 2000);
    p.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.panel));
    QList<QToolButton *> groupButtons;
    for (QToolButton *b : p.browser->findChildren<QToolButton *>()) {
        if (b->isCheckable())
            groupButtons << b;
    }
    // findChildren says nothing about the place on screen, so the buttons are sorted from top to
    // bottom.
    std::sort(groupButtons.begin(), groupButtons.end(),
              [](QToolButton *a, QToolButton *b) { return a->y() < b->y(); });
    QStringList order;
    for (QToolButton *b : groupButtons)
        order << b->text();
    // Position Size comes last here although it was created first: what counts is when a group was
    // added to the browser.
    QCOMPARE(order, (QStringList{"Content", "Font Style", "Position Size"}));
    // Each group's frame sits right below its button.
    for (QFrame *frame : p.browser->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        // QLabel derives from QFrame, so labels turn up in this search and have to be left out.
        if (!frame->isVisible() || qobject_cast<QLabel *>(frame))
            continue;
        const auto above = std::find_if(groupButtons.begin(), groupButtons.end(),
                                        [frame](QToolButton *b) { return b->geometry().bottom() < frame->y(); });
        QVERIFY(above != groupButtons.end());
    }
    delete p.panel;
}

void TestPropertyBrowser::lastRowRemovedTurnsGroupBack()
{
    // Declared first and so destroyed last: the browser, its child, outlives the factory and both
    // managers at the end of the test.
    QWidget host;
    QtGroupPropertyManager groups;
    LXCheckBoxProperMananger checks;
    LXCheckBoxFactory factory;
    auto *browser = new QtButtonPropertyBrowser(&host);
    browser->setFactoryForManager(&checks, &factory);
    QtProperty *group = groups.addProperty(QStringLiteral("Content"));
    QtProperty *memory = checks.addProperty(QStringLiteral("memory"));
    group->addSubProperty(memory);
    browser->addProperty(group);
    // Having a sub-property is what turns a property into a group with a button; the checks below
    // follow it back to a plain row and to a group again.
    QCOMPARE(browser->findChildren<QToolButton *>().size(), 1);
    QCOMPARE(browser->findChildren<LXCheckBox *>().size(), 1);

    group->removeSubProperty(memory);
    // Button, frame and editor go at once ...
    QCOMPARE(browser->findChildren<QToolButton *>().size(), 0);
    QCOMPARE(browser->findChildren<LXCheckBox *>().size(), 0);
    QCOMPARE(browser->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    // ... and the group's own name label comes back, hidden, a turn later.
    QTRY_COMPARE(browser->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QLabel *label = browser->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).first();
    QVERIFY(label->isHidden());

    // Adding a row again makes it a group again.
    group->addSubProperty(memory);
    QCOMPARE(browser->findChildren<QToolButton *>().size(), 1);
    // The plain label goes at once when the button takes its place, so the name is never there
    // twice.
    QCOMPARE(browser->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
}

void TestPropertyBrowser::valueTextWithoutEditor()
{
    // A manager with a value text and no factory: the text is shown instead.
    class TextManager : public QtAbstractPropertyManager
    {
    protected:
        QString valueText(const QtProperty *) const override { return QStringLiteral("value text"); }
        void initializeProperty(QtProperty *) override {}
    };
    // Both managers are declared before the browser, so here the browser is destroyed first.
    TextManager manager;
    QtGroupPropertyManager groups;
    QtButtonPropertyBrowser browser;
    QtProperty *group = groups.addProperty(QStringLiteral("g"));
    group->addSubProperty(manager.addProperty(QStringLiteral("row")));
    browser.addProperty(group);
    QStringList texts;
    for (QLabel *label : browser.findChildren<QLabel *>())
        texts << label->text();
    // Only asks that the text is among the labels, since the hidden name labels are found as well.
    QVERIFY(texts.contains(QStringLiteral("value text")));
}

void TestPropertyBrowser::panelTeardown_data()
{
    QTest::addColumn<bool>("browserFirst");
    // Here deleting panel destroys the managers and factories while the browser still shows their
    // rows; in the other case the browser goes first and they have nothing left to notify.
    QTest::newRow("children in creation order") << false;
    QTest::newRow("browser before managers") << true;
}

void TestPropertyBrowser::panelTeardown()
{
    QFETCH(bool, browserFirst);
    FilledPanel p;
    p.panel->show();
    QPointer<QWidget> editor = p.browser->findChild<LXLineEdit *>();
    QVERIFY(editor);
    // A group that lost its last row leaves a label re-creation pending.
    QtProperty *position = p.browser->properties().last();
    for (QtProperty *row : position->subProperties())
        position->removeSubProperty(row);
    if (browserFirst)
        delete p.browser;
    delete p.panel;
    // In both orders the editor has to be freed with the panel.
    QVERIFY(!editor);
    // Runs whatever is still queued, so a label re-creation that outlived its browser would show
    // up here as an access to freed memory.
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestPropertyBrowser)
#include "tst_propertybrowser.moc"
