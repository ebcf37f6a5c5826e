#pragma once
// Shared pieces of the label document tests: a label holding one element of
// every type, each set away from its creation defaults, and the parsed view
// of a document's elements that comparisons work on.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class BaseItem;
class PaperItem;
class QDomDocument;

// Adds a line, rectangle, ellipse, triangle, text, picture, barcode, 2-D code,
// rich text and font icon, in this order, to the paper of the current scene.
QList<BaseItem *> addOneOfEachType(PaperItem *paper);

// A small PNG picture as base64 text.
QByteArray samplePictureBase64();

struct DrawobjData
{
    QMap<QString, QString> attributes;
    bool hasTextList = false;
    QStringList texts; // the "value" of every "text" of its "textlist"
};

// The document's "drawobj" elements under "labelobjects", in document order.
QList<DrawobjData> drawobjs(const QDomDocument &document);
QDomDocument parsedDocument(const QByteArray &text);

// Empty when both lists hold the same elements in the same order with the
// same attributes and texts, millimetre geometry (l, t, w, h) equal within
// 0.01; otherwise a description of the first difference.
QString compareDrawobjs(const QList<DrawobjData> &expected, const QList<DrawobjData> &actual);
