#pragma once
// The label-document and settings service.
//
// Label documents are XML: a "Lorvex" root, one "paper" with the label stock,
// and under it "labelobjects" with one "drawobj" per element. The same text is
// the label file, the clipboard payload and the print copy. Geometry is stored
// in millimetres, so a document reads back alike at any zoom; older documents
// (versions "2.0" to "2.0.3") stored scene pixels and symbology numbers.
//
// Settings live in two INI files in the program's directory: "config.ini"
// (paper defaults of a new label, font-size range, last folders, default
// picture, recent files) and "option.ini" (the interface language). Their
// values are kept in the process-wide globals of items/constants.h, which the
// rest of the program reads directly.

#include <QList>
#include <QObject>
#include <QString>

class BaseItem;
class PaperItem;
class QByteArray;
class QDomDocument;
class QDomElement;
class QGraphicsItem;
struct PaperParams;
struct LineItemParams;
struct RectItemParams;
struct EllipseItemParams;
struct TriangleItemParams;
struct TextItemParams;
struct ImageItemParams;
struct BarcodeItemParams;
struct QRCodeItemParams;
struct RichTextItemParams;
struct FontIconItemParams;

class IOManager : public QObject
{
    Q_OBJECT
public:
    static IOManager *instance();

    // ---- settings files ----
    // A missing file leaves every global at its built-in value and creates
    // nothing; a present file with a missing paper key gives 0 or false.
    void readConfig();
    void writeConfig();
    void readOptions();
    void writeOptions();

    static QString configFilePath();
    static QString optionFilePath();

    // ---- label documents ----
    // Where a document to be read comes from. A downloaded one was written on
    // someone else's machine: the data file and linked pictures it names are
    // paths of that machine and are not read.
    enum class LabelOrigin { LocalFile, Downloaded };

    // The complete document text of the given elements with the paper, data
    // file and preview of the current document (g_currentScene). Items that
    // are no design element are left out.
    QString itemsToXml(const QList<QGraphicsItem *> &items);
    // The same document as bytes, UTF-8 as its declaration says and without
    // a byte-order mark: the content of a label file and the clipboard's
    // "application/itemData" payload.
    QByteArray itemsToXmlData(const QList<QGraphicsItem *> &items);
    // Writes the current document, elements in stacking order, as UTF-8.
    // The file is replaced only once everything was written: false, with any
    // earlier file at the path untouched, when it could not be written.
    bool saveLabelFile(const QString &path);

    // Open a document in a new tab (made current). False when nothing was
    // opened: no such file, no well-formed document, no "Lorvex" root or no
    // "paper" in it, a label size that is not positive, or a version ("1.0")
    // this program cannot read.
    bool openLabelFile(const QString &path);
    // Bytes from the template gallery; the tab takes the given title.
    bool openLabelData(const QByteArray &data, const QString &title);
    // Builds the tab of a parsed document; true when a tab was made. An empty
    // title names the tab with the main window's current document name.
    bool xmlToLabelScene(const QDomDocument &document, const QString &title,
                         LabelOrigin origin = LabelOrigin::LocalFile);

    // The paper a document's tab is made with, with the zoom its elements are
    // read at: the stored zoom, or the one fitting the tab area for a document
    // made elsewhere. False for a document that opens nothing; legacy tells
    // whether it has the old format.
    static bool readLabelPaper(const QDomDocument &document, PaperParams *paper,
                               bool *legacy = nullptr);

    // Parses a label document. Refuses text that is not well-formed, carries
    // a document type declaration (no label has one; entity declarations only
    // serve to blow documents up) or nests deeper than any label does.
    static bool parseLabelDocument(const QByteArray &data, QDomDocument *document);

    // One "drawobj" of the current format to its creation record. Lengths
    // come out in scene pixels at the current document's zoom; an attribute
    // that is missing or does not read as its type gives 0, 0.0, false or an
    // empty text, never the record's default.
    static LineItemParams readLineItemParams(const QDomElement &node);
    static RectItemParams readRectItemParams(const QDomElement &node);
    static EllipseItemParams readEllipseItemParams(const QDomElement &node);
    static TriangleItemParams readTriangleItemParams(const QDomElement &node);
    static TextItemParams readTextItemParams(const QDomElement &node);
    static ImageItemParams readImageItemParams(const QDomElement &node);
    static BarcodeItemParams readBarcodeItemParams(const QDomElement &node);
    static QRCodeItemParams readQRCodeItemParams(const QDomElement &node);
    static RichTextItemParams readRichTextItemParams(const QDomElement &node);
    static FontIconItemParams readFontIconItemParams(const QDomElement &node);

    // Builds the element of one current-format "drawobj" as a child of the
    // paper, which must be the current document's; null, building nothing,
    // for an "itemtype" outside 1 to 10.
    static BaseItem *createItem(const QDomElement &node, PaperItem *paper);

private:
    IOManager() = default;
    Q_DISABLE_COPY(IOManager)
};
