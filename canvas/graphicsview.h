#pragma once
// The view of one document tab. It carries the millimetre rulers along its top
// and left edges, and whenever it is resized it refits its own document's zoom
// to the tab area, so the label always fills the space the window gives it.

#include <QGraphicsView>

class HorRulerWidget;
class VerRulerWidget;

class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget *parent = nullptr);

    // While a label document is being read its element geometry is taken at
    // the zoom stored in the document; a refit then would scale the paper
    // under half-built elements. Reading runs without returning to the event
    // loop, so fitting resumes by itself there at the latest; a resize
    // meanwhile refits on resuming.
    void suspendFitting();
    void resumeFitting();
    bool isFittingSuspended() const { return m_fitSuspended; }

    // Rescales the view's own document to the zoom that fits the tab area.
    void refit();

    HorRulerWidget *horizontalRuler() const { return m_horRuler; }
    VerRulerWidget *verticalRuler() const { return m_verRuler; }

    // Rulers are this many pixels thick.
    static constexpr int kRulerThickness = 30;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Repaints the rulers whenever the canvas beneath them changes.
    bool viewportEvent(QEvent *event) override;

private:
    HorRulerWidget *m_horRuler;
    VerRulerWidget *m_verRuler;
    bool m_fitSuspended = false;
    bool m_fitPending = false;
};
