#pragma once
// A document scene for the canvas command tests: a rectangular label made the
// current scene while the fixture lives, elements built the way the label
// reader builds them, the whole state of every element for before-and-after
// comparisons, and a helper that answers the program's message boxes.

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>

#include "canvas/graphicsscene.h"

class BaseItem;
class PaperItem;
class QUndoStack;
class RectItem;
class TextItem;
class LineItem;

namespace CanvasTest {

// Everything an element is: its Qt properties by name, its graphics-item
// position, rotation and stacking value, and whether it is on the paper.
using ElementState = QVariantMap;
using SceneState = QList<ElementState>;

ElementState stateOf(BaseItem *element);
// The first difference between two states, empty when they are the same;
// numbers may differ by a relative 1e-9.
QString difference(const ElementState &expected, const ElementState &actual);
QString difference(const SceneState &expected, const SceneState &actual);

class Document
{
public:
    explicit Document(double wMm = 40, double hMm = 30, double zoom = 1.0, int rotate = 0);
    ~Document();

    GraphicsScene &scene() { return m_scene; }
    PaperItem *paper() const;
    QUndoStack *stack() const;
    // The label's rectangle in scene pixels.
    QRectF paperRect() const;

    // Geometry in scene pixels from the label's corner.
    RectItem *addRect(double l, double t, double w, double h);
    TextItem *addText(const QString &text, double l = 10, double t = 20);
    LineItem *addLine(double l, double t, double w, double h);

    // Every element ever made or pasted here, in order of creation.
    QList<BaseItem *> elements() const;
    // Adds elements made by a command (paste) to the watched ones.
    void watchNewElements();
    SceneState state() const;
    void select(const QList<BaseItem *> &elements);

private:
    GraphicsScene m_scene;
    GraphicsScene *m_previous;
    QList<QPointer<BaseItem>> m_elements;
};

// Answers the modal boxes a command opens, in order. Each step waits until a
// modal widget is on screen and answers it; a modal widget no step expects is
// recorded and dismissed, so a test fails instead of hanging.
class ModalScript : public QObject
{
public:
    ModalScript();
    // Presses button 1 to 3 of the message box and records its text.
    void answerMessage(int button);
    bool finished() const { return m_steps.isEmpty() && unexpected.isEmpty(); }

    QStringList messages;
    QStringList unexpected;

private:
    void poll();

    QTimer m_timer;
    QList<std::function<bool(QWidget *)>> m_steps;
};

}

#define COMPARE_STATES(expected, actual)                                                 \
    do {                                                                                 \
        const QString d_ = CanvasTest::difference((expected), (actual));                 \
        QVERIFY2(d_.isEmpty(), qPrintable(d_));                                          \
    } while (false)
