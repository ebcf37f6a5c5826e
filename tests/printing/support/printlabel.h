#pragma once
// A label document for the print tests: a document scene of its own, made
// the current one, holding the elements of a label text, and a data file.

#include "canvas/graphicsscene.h"

#include <QString>
#include <QStringList>

class PrintLabel
{
public:
    // paperAttributes: the "paper" element's attributes; drawobjs: its elements.
    PrintLabel(const QString &paperAttributes, const QString &drawobjs);
    ~PrintLabel();

    GraphicsScene &scene() { return m_scene; }

    // Writes the lines as a text data file and makes it the open data file.
    static void writeDataFile(const QString &path, const QStringList &lines);

    // A text, barcode or 2-D code element bound to a data column, or counting
    // from a serial start.
    static QString columnCode(int itemtype, const QString &symbology, const QString &column, double l, double t,
                              double w, double h);
    static QString serialCode(const QString &symbology, const QString &start, int addorsub, int interval,
                              int repeat, double l, double t, double w, double h, bool memory = false);

    // The paper of a two-up 50 x 30 mm label stock with a 2 mm gap.
    static QString twoUpPaper(int columns = 2, bool moreselect = true);

private:
    GraphicsScene m_scene;
    GraphicsScene *m_previous;
};
