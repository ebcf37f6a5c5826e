#pragma once
// The scene that holds the print copy of the label while the print preview is
// open. It is separate from every document scene, so stepping through records
// and printing never touch the label being edited. It is shown in one view,
// whose zoom the preview's buttons drive.

#include <QGraphicsScene>

class PaperItem;
struct PaperParams;

class PrintScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit PrintScene(QObject *parent = nullptr);

    // Creates the print paper, adds it to the scene and applies the values;
    // every print element becomes a child of it.
    void createPaper(const PaperParams &params);
    // Makes a new print scene with its view and paper and makes it
    // g_printScene; the view of an earlier job that no dialog took goes.
    static PrintScene *createForPrint(const PaperParams &params);
    PaperItem *paper() const { return m_paper; }
    double zoom() const { return m_zoom; }

public slots:
    void viewzoomIn();
    void viewzoomOut();
    void viewzoomFit();

public:
    // Scales the view by z in both directions, replacing its transform, and
    // centres it on the scene.
    void setZoom(double z);

private:
    PaperItem *m_paper = nullptr;
    double m_zoom = 1.0;
};
