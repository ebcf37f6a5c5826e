#pragma once
// The view of one document tab. Whenever it is resized it refits its own
// document's zoom to the tab area, so the label always fills the space the
// window gives it.

#include <QGraphicsView>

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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_fitSuspended = false;
    bool m_fitPending = false;
};
