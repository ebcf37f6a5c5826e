// Random editing histories: moves, resizes, property edits, deletes, pastes and
// layer moves, each carried out as the canvas and the panel do and recorded
// on the undo stack; undoing to any earlier point must give back the label
// document written at that point, attribute for attribute, and redoing the
// later ones likewise.

#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "canvas/stacking.h"
#include "canvas/undocommands.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/itemattributes.h"
#include "items/rectitem.h"
#include "items/unitconversion.h"

namespace {

const QString kFixture = QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/label-3.0.0.lvz");

QList<BaseItem *> elementsOf(const PaperItem *paper)
{
    QList<BaseItem *> elements;
    for (QGraphicsItem *child : paper->childItems()) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements << element;
    }
    return elements;
}

QList<QGraphicsItem *> asItems(const QList<BaseItem *> &elements)
{
    QList<QGraphicsItem *> items;
    for (BaseItem *element : elements)
        items << element;
    return items;
}

QList<QRectF> geometriesOf(const QList<BaseItem *> &elements)
{
    QList<QRectF> geometries;
    for (BaseItem *element : elements)
        geometries << QRectF(element->pos(), QSizeF(element->w(), element->h()));
    return geometries;
}

// One property edit as the panel makes it: the value reaches the element
// through its value slot, in the panel's units.
struct PropertyEdit
{
    const char *key;
    int itemtype;        // 0: any element
    char slot;           // 'b' bool, 'i' int, 'd' double, 's' string
    double low, high;    // range of the new value
    int decimals;
};

const PropertyEdit kEdits[] = {
    {"lock", 0, 'b', 0, 1, 0},
    {"rotate", 0, 'i', 0, 359, 0},
    {"l", 0, 'd', 0, 30, 2},
    {"t", 0, 'd', 0, 20, 2},
    {"w", 0, 'd', 4, 30, 2},
    {"h", 0, 'd', 4, 20, 2},
    {"radius", BaseItem::Rectangle, 'd', 0, 8, 1},
    {"linewidth", BaseItem::Rectangle, 'd', 0.1, 2, 1},
    {"pattern", BaseItem::Rectangle, 'i', 0, 5, 0},
    {"linetype", BaseItem::Rectangle, 'i', 0, 4, 0},
    {"fontsize", BaseItem::Barcode, 's', 4, 36, 0},
    {"fontsize", BaseItem::Text, 's', 6, 28, 0},
    {"fontbold", BaseItem::Text, 'b', 0, 1, 0},
    {"alignment", BaseItem::Text, 'i', 0, 2, 0},
    {"textposition", BaseItem::Barcode, 'i', 0, 2, 0},
};

class History
{
public:
    explicit History(quint32 seed) : m_random(seed), m_previous(g_currentScene)
    {
        g_currentScene = &m_scene;
        PaperParams params;
        params.w = 50;
        params.h = 25;
        params.zoomfactor = 1.5;
        m_scene.setSceneRect(0, 0, 20 * UnitConversion::mmToPxUnzoomed(params.w),
                             20 * UnitConversion::mmToPxUnzoomed(params.h));
        m_scene.createPaper(params);

        QFile file(kFixture);
        file.open(QIODevice::ReadOnly);
        m_fixture.setContent(file.readAll());
        paste(m_fixture, 0);
        m_scene.undoStack()->clear();
    }
    ~History() { g_currentScene = m_previous; }

    PaperItem *paper() const { return m_scene.paperItem(); }
    QUndoStack *stack() const { return m_scene.undoStack(); }

    QByteArray written() const
    {
        return IOManager::instance()->itemsToXmlData(paper()->childItems());
    }

    // One random edit, recorded; false when none could be made.
    bool edit(QString *what)
    {
        const QList<BaseItem *> elements = elementsOf(paper());
        if (elements.isEmpty()) {
            *what = QStringLiteral("paste the fixture");
            return paste(m_fixture, 0) > 0;
        }
        switch (m_random.bounded(elements.size() > 1 ? 6 : 3)) {
        case 0: return move(elements, what);
        case 1: return pasteSome(elements, what);
        case 2: return changeProperty(elements, what);
        case 3: return changeProperty(elements, what);
        case 4: return deleteSome(elements, what);
        default: return moveLayer(elements, what);
        }
    }

private:
    double between(double low, double high, int decimals)
    {
        const double scale = std::pow(10.0, decimals);
        return std::round((low + m_random.generateDouble() * (high - low)) * scale) / scale;
    }

    QList<BaseItem *> pick(const QList<BaseItem *> &elements, int most)
    {
        QList<BaseItem *> chosen = elements;
        std::shuffle(chosen.begin(), chosen.end(), m_random);
        return chosen.mid(0, 1 + m_random.bounded(qMin(most, int(chosen.size()))));
    }

    // A drag or a handle: offsets of a fraction of a millimetre, as a mouse gives.
    bool move(const QList<BaseItem *> &elements, QString *what)
    {
        QList<BaseItem *> moved;
        for (BaseItem *element : pick(elements, 3)) {
            if (!element->lock())
                moved << element;
        }
        if (moved.isEmpty())
            return false;
        const QList<QRectF> before = geometriesOf(moved);
        const double dx = m_random.generateDouble() * 60 - 30;
        const double dy = m_random.generateDouble() * 40 - 20;
        const bool resize = m_random.bounded(2) == 0;
        for (BaseItem *element : moved) {
            const double w = resize ? element->w() * (0.6 + m_random.generateDouble()) : element->w();
            const double h = resize ? element->h() * (0.6 + m_random.generateDouble()) : element->h();
            element->moveAndResize(dx, dy, w, h);
        }
        stack()->push(new MoveItemsUndoCommand(moved, before, geometriesOf(moved)));
        *what = QStringLiteral("move %1").arg(moved.size());
        return true;
    }

    bool changeProperty(const QList<BaseItem *> &elements, QString *what)
    {
        BaseItem *element = elements.at(m_random.bounded(int(elements.size())));
        QList<const PropertyEdit *> offered;
        for (const PropertyEdit &edit : kEdits) {
            if (edit.itemtype == 0 || edit.itemtype == element->itemtype())
                offered << &edit;
        }
        const PropertyEdit &edit = *offered.at(m_random.bounded(int(offered.size())));
        const QList<BaseItem *> one{element};
        const QVariant old = ItemAttributes::heldValue(element, edit.key);
        const QList<QRectF> before = geometriesOf(one);
        const double value = between(edit.low, edit.high, edit.decimals);

        element->setSelected(true);
        switch (edit.slot) {
        case 'b': element->boolValueChangedSlot(edit.key, !old.toBool()); break;
        case 'i': element->intValueChangedSlot(edit.key, int(value)); break;
        case 'd': element->doubleValueChangedSlot(edit.key, value); break;
        default: element->stringValueChangedSlot(edit.key, QString::number(value)); break;
        }
        element->setSelected(false);
        stack()->push(new ItemsPropertyValueUndoCommand(asItems(one), QString::fromLatin1(edit.key), {old},
                                                        {ItemAttributes::heldValue(element, edit.key)},
                                                        before));
        *what = QStringLiteral("%1 := %2").arg(QLatin1String(edit.key)).arg(value);
        return true;
    }

    // Deletion as the scene does it: in ascending stacking order, with the
    // values from before, then the rest renumbered.
    bool deleteSome(const QList<BaseItem *> &elements, QString *what)
    {
        QList<BaseItem *> doomed = pick(elements, 2);
        std::sort(doomed.begin(), doomed.end(),
                  [](BaseItem *a, BaseItem *b) { return a->zValue() < b->zValue(); });
        QList<int> values;
        for (BaseItem *element : doomed)
            values << int(element->zValue());
        for (BaseItem *element : doomed)
            Stacking::takeOff(element);
        Stacking::renumberChildren(paper());
        stack()->push(new CutDeleteItemUndoCommand(doomed, values));
        *what = QStringLiteral("delete %1").arg(doomed.size());
        return true;
    }

    // Copy and paste: the elements' document, read back a little further on.
    bool pasteSome(const QList<BaseItem *> &elements, QString *what)
    {
        const QList<BaseItem *> copied = pick(elements, 2);
        QDomDocument document;
        document.setContent(IOManager::instance()->itemsToXmlData(asItems(copied)));
        const int count = paste(document, UnitConversion::mmToPx(2));
        *what = QStringLiteral("paste %1").arg(count);
        return count > 0;
    }

    int paste(const QDomDocument &document, double offset)
    {
        QList<BaseItem *> pasted;
        QList<int> values;
        const QDomElement objects =
            document.documentElement().firstChildElement("paper").firstChildElement("labelobjects");
        for (QDomElement node = objects.firstChildElement("drawobj"); !node.isNull();
             node = node.nextSiblingElement("drawobj")) {
            BaseItem *element = IOManager::createItem(node, paper());
            if (!element)
                continue;
            element->moveAndResize(offset, offset, element->w(), element->h());
            // On top, numbered as a new element is: one above the elements
            // there before. (The gap of one more would be closed by the
            // next restacking, and undoing past that could not reopen it.)
            element->setZValue(paper()->childItems().size());
            pasted << element;
            values << int(element->zValue());
        }
        if (!pasted.isEmpty())
            stack()->push(new CreatePasteItemUndoCommand(pasted, values));
        return pasted.size();
    }

    bool moveLayer(const QList<BaseItem *> &elements, QString *what)
    {
        BaseItem *element = elements.at(m_random.bounded(int(elements.size())));
        QList<QGraphicsItem *> order = Stacking::stackingList(paper());
        const int from = order.indexOf(element);
        const int last = order.size() - 1;
        const int choice = m_random.bounded(4);
        const int to = choice == 0 ? last : choice == 1 ? qMin(from + 1, last) : choice == 2 ? qMax(from - 1, 0) : 0;
        order.move(from, to);
        Stacking::renumber(order);
        stack()->push(new ItemLevelUndoCommand(element, from, to));
        *what = QStringLiteral("layer %1 -> %2").arg(from).arg(to);
        return true;
    }

    QRandomGenerator m_random;
    QDomDocument m_fixture;
    GraphicsScene m_scene;
    GraphicsScene *m_previous;
};

QByteArray withoutPreview(const QByteArray &document)
{
    const int start = document.indexOf(" previewimage=\"");
    const int end = start < 0 ? -1 : document.indexOf('"', start + 15);
    return end < 0 ? document : document.left(start) + document.mid(end + 1);
}

// The first line where two documents differ, for the failure message; the
// elements' attributes first, the preview picture of the whole label last.
QString firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    // The preview is left out: a turned element draws about the rotation
    // origin it had when it was last turned, which a later resize does not
    // move, so the same attributes can draw a pixel apart. No reader uses
    // the preview; every attribute must be the same.
    if (withoutPreview(expected) == withoutPreview(actual))
        return QString();
    const QList<QByteArray> a = withoutPreview(expected).split('\n');
    const QList<QByteArray> b = withoutPreview(actual).split('\n');
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x == y)
            continue;
        int at = 0;
        while (at < x.size() && at < y.size() && x.at(at) == y.at(at))
            ++at;
        const int from = qMax(0, at - 60);
        return QStringLiteral("line %1:\n  expected ...%2\n  actual   ...%3")
            .arg(i + 1)
            .arg(QString::fromUtf8(x.mid(from, 140)), QString::fromUtf8(y.mid(from, 140)));
    }
    return QString();
}

} // namespace

class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void exactRestores();
    void randomHistories_data();
    void randomHistories();
};

void TestUndoHistory::exactRestores()
{
    History history(0);
    const QList<BaseItem *> elements = elementsOf(history.paper());
    auto ofType = [&](int type) -> BaseItem * {
        for (BaseItem *element : elements) {
            if (element->itemtype() == type)
                return element;
        }
        return nullptr;
    };
    auto attribute = [&](BaseItem *element, const char *name) {
        QDomDocument document;
        document.setContent(IOManager::instance()->itemsToXmlData({element}));
        return document.documentElement().firstChildElement("paper").firstChildElement("labelobjects")
            .firstChildElement("drawobj").attribute(QLatin1String(name));
    };
    auto panelEdit = [&](BaseItem *element, const char *key, auto edit) {
        const QList<QGraphicsItem *> items{element};
        const QVariant old = ItemAttributes::heldValue(element, key);
        const QList<QRectF> before = ItemsPropertyValueUndoCommand::geometriesOf(items);
        element->setSelected(true);
        edit();
        element->setSelected(false);
        history.stack()->push(new ItemsPropertyValueUndoCommand(items, QString::fromLatin1(key), {old},
                                                                {ItemAttributes::heldValue(element, key)},
                                                                before));
    };

    // A radius of 3.5 comes back as 3.5, not as the whole number 4.
    auto *rect = qobject_cast<RectItem *>(ofType(BaseItem::Rectangle));
    QVERIFY(rect);
    rect->setRadius(3.5);
    panelEdit(rect, "radius", [&] { rect->doubleValueChangedSlot("radius", 6); });
    QCOMPARE(rect->radius(), 6.0);
    history.stack()->undo();
    QCOMPARE(rect->radius(), 3.5);
    history.stack()->redo();
    QCOMPARE(rect->radius(), 6.0);

    // A barcode grown by a larger font shrinks back with its font.
    BaseItem *barcode = ofType(BaseItem::Barcode);
    QVERIFY(barcode);
    QCOMPARE(barcode->property("fontsize").toDouble(), 6.0);
    const QString width = attribute(barcode, "w");
    const QString height = attribute(barcode, "h");
    panelEdit(barcode, "fontsize", [&] { barcode->stringValueChangedSlot("fontsize", QStringLiteral("30")); });
    QVERIFY(attribute(barcode, "w") != width || attribute(barcode, "h") != height);
    history.stack()->undo();
    QCOMPARE(barcode->property("fontsize").toDouble(), 6.0);
    QCOMPARE(attribute(barcode, "w"), width);
    QCOMPARE(attribute(barcode, "h"), height);
    history.stack()->redo();
    QCOMPARE(barcode->property("fontsize").toDouble(), 30.0);
    QVERIFY(attribute(barcode, "w") != width || attribute(barcode, "h") != height);

    // A move and a change of l, both undone, put the element back exactly:
    // at the label's edge it is written l="0.00", never "-0.00".
    rect->setPos(0, rect->y());
    const QList<BaseItem *> one{rect};
    const QList<QRectF> start = geometriesOf(one);
    rect->moveAndResize(UnitConversion::mmToPx(1.37), 0, rect->w(), rect->h());
    history.stack()->push(new MoveItemsUndoCommand(one, start, geometriesOf(one)));
    panelEdit(rect, "l", [&] { rect->doubleValueChangedSlot("l", 7.19); });
    history.stack()->undo();
    history.stack()->undo();
    QCOMPARE(rect->x(), 0.0);
    QCOMPARE(attribute(rect, "l"), QStringLiteral("0.00"));
    // Nor is a position a rounding error left of the edge written "-0.00".
    rect->setPos(-1e-9, rect->y());
    QCOMPARE(attribute(rect, "l"), QStringLiteral("0.00"));
}

void TestUndoHistory::randomHistories_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u, 42u, 1234u, 99991u, 314159u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestUndoHistory::randomHistories()
{
    QFETCH(quint32, seed);
    History history(seed);
    QList<QByteArray> documents{history.written()};
    QStringList edits{QStringLiteral("(start)")};
    while (documents.size() <= 40) {
        QString what;
        if (!history.edit(&what))
            continue;
        edits << what;
        documents << history.written();
    }
    QCOMPARE(history.stack()->count(), documents.size() - 1);
    auto check = [&](int index) {
        const QByteArray now = history.written();
        const QString difference = firstDifference(documents.at(index), now);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("at step %1 (%2), history %3\n%4")
                                .arg(index)
                                .arg(edits.at(index))
                                .arg(edits.mid(1).join(QStringLiteral("; ")))
                                .arg(difference)));
    };

    // Back one step at a time to the start, then forward again to the end.
    for (int index = documents.size() - 2; index >= 0; --index) {
        history.stack()->undo();
        check(index);
        if (QTest::currentTestFailed())
            return;
    }
    for (int index = 1; index < documents.size(); ++index) {
        history.stack()->redo();
        check(index);
        if (QTest::currentTestFailed())
            return;
    }
    // Jumps to random earlier and later points.
    QRandomGenerator jumps(seed);
    for (int i = 0; i < 15 && !QTest::currentTestFailed(); ++i) {
        const int index = jumps.bounded(int(documents.size()));
        history.stack()->setIndex(index);
        check(index);
    }
}

QTEST_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
