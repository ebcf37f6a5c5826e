/*
 * Builds a small label document in memory for the print tests and makes it the current scene for
 * as long as the object lives. The static builders return XML text for elements and paper
 * attributes; the constructor wraps such text in a whole label document and loads it through
 * IOManager. The scene pointer and the data file path are process-wide globals, so labels that
 * overlap in time must be destroyed in reverse order of creation.
 */
#include "printlabel.h"

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/constants.h"

#include <QDomDocument>
#include <QFile>

namespace {
// Attributes that both element builders share. The leading space separates them from the attribute
// before, and the builders close the tag.
const char *const kTail = R"( lock="false" rotateposition="0" zvalue="1" rotate="0" fontfamily="DejaVu Sans" fontsize="8" fontbold="false" fontitalic="false" fontunderline="false" fontstrikeout="false" textposition="0" alignment="1" ucc="false" characterset="0" maskcontent="" maskcharacter="" addbarcode="false" hidelanding="true" addtype="0" keyinput="0" promptname="" dateformat="0" year="0" month="0" day="0" timeformat="0" hour="0" minute="0" second="0")";
}

PrintLabel::PrintLabel(const QString &paperAttributes, const QString &drawobjs)
    : m_previous(g_currentScene)
{
    g_currentScene = &m_scene;
    // The two-argument arg() fills both markers in one pass, so a percent sign within the
    // attributes or elements is not taken for a marker.
    const QString text = QStringLiteral("<Lorvex version=\"3.0.0\" source=\"pc\" previewimage=\"\"><paper %1>"
                                        "<labelobjects datasource=\"\">%2</labelobjects></paper></Lorvex>")
                             .arg(paperAttributes, drawobjs);
    QDomDocument document;
    document.setContent(text);
    PaperParams params;
    IOManager::readLabelPaper(document, &params);
    m_scene.setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
    // The paper must exist before the loop below, which hands it to createItem() for each element.
    m_scene.createPaper(params);
    const QDomElement objects = document.documentElement()
                                    .firstChildElement(QStringLiteral("paper"))
                                    .firstChildElement(QStringLiteral("labelobjects"));
    for (QDomElement node = objects.firstChildElement(QStringLiteral("drawobj")); !node.isNull();
         node = node.nextSiblingElement(QStringLiteral("drawobj")))
        IOManager::createItem(node, m_scene.paperItem());
}

// The body runs before m_scene is destroyed, so the global is not left pointing at a dead scene.
// The data path is emptied, not put back to an earlier one.
PrintLabel::~PrintLabel()
{
    g_currentScene = m_previous;
    g_databasePath.clear();
}

void PrintLabel::writeDataFile(const QString &path, const QStringList &lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    file.close();
    g_databasePath = path;
}

QString PrintLabel::columnCode(int itemtype, const QString &symbology, const QString &column, double l, double t,
                               double w, double h)
{
    return QStringLiteral("<drawobj itemtype=\"%1\" l=\"%2\" t=\"%3\" w=\"%4\" h=\"%5\" datasource=\"1\" "
                          "currentdata=\"%6\" barcodetype=\"%7\" addorsub=\"0\" repeat=\"1\" interval=\"1\" "
                          "memory=\"false\"%8><textlist><text value=\"x\"/></textlist></drawobj>")
        .arg(itemtype)
        .arg(l)
        .arg(t)
        .arg(w)
        .arg(h)
        .arg(column, symbology, QLatin1String(kTail));
}

QString PrintLabel::serialCode(const QString &symbology, const QString &start, int addorsub, int interval,
                               int repeat, double l, double t, double w, double h, bool memory)
{
    // %10 and %11 are two-digit markers, so filling %1 leaves them alone. The last three go in
    // together, which keeps a percent sign in start from being replaced.
    return QStringLiteral("<drawobj itemtype=\"7\" l=\"%1\" t=\"%2\" w=\"%3\" h=\"%4\" datasource=\"2\" "
                          "currentdata=\"\" barcodetype=\"%5\" addorsub=\"%6\" repeat=\"%7\" interval=\"%8\" "
                          "memory=\"%9\"%10><textlist><text value=\"%11\"/></textlist></drawobj>")
        .arg(l)
        .arg(t)
        .arg(w)
        .arg(h)
        .arg(symbology)
        .arg(addorsub)
        .arg(repeat)
        .arg(interval)
        .arg(memory ? QStringLiteral("true") : QStringLiteral("false"), QLatin1String(kTail), start);
}

QString PrintLabel::twoUpPaper(int columns, bool moreselect)
{
    // Two columns take 50 + 2 + 50 = 102 mm across.
    return QStringLiteral("w=\"50\" h=\"30\" colcount=\"%1\" colspacing=\"2\" horoffset=\"0\" veroffset=\"0\" "
                          "moreselect=\"%2\" shapeindex=\"1\" rotate=\"0\" zoomfactor=\"1\"")
        .arg(columns)
        .arg(moreselect ? QStringLiteral("true") : QStringLiteral("false"));
}
